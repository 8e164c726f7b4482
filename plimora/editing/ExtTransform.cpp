/*
 * Finds the centre of a transform for use as a pivot and rescales a transform so that a chosen
 * world point stays put. Both scaling functions take the pivot into local space, let one helper
 * work out how far the origin must shift, and then write scale and position. The helper reads the
 * current local scale, so it has to run before the new one is set.
 */
#include "plimora/editing/ExtTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"

namespace Plimora {
namespace {

// Every node adds either its renderer's box or, without a renderer, its bare position, and the
// recursion covers the whole subtree.
void Grow(const Engine::Transform& transform, Engine::Bounds& box) {
  if (const Engine::Renderer* renderer = transform.gameObject()->GetComponent<Engine::Renderer>())
    box.Encapsulate(renderer->bounds());
  else
    box.Encapsulate(transform.position());
  for (const Engine::Transform* child : transform.children()) Grow(*child, box);
}

// Where p goes when the scale becomes newScale: the offset p - p·f, f the scale's ratio (0 where
// the current scale is 0).
Engine::Vector3 ScaleOffset(const Engine::Transform& target, Engine::Vector3 localPivot, Engine::Vector3 newScale) {
  const Engine::Vector3 current = target.localScale();
  const Engine::Vector3 ratio(current.x == 0 ? 0 : newScale.x / current.x, current.y == 0 ? 0 : newScale.y / current.y,
                              current.z == 0 ? 0 : newScale.z / current.z);
  return localPivot - Engine::Vector3::Scale(localPivot, ratio);
}

}  // namespace

Engine::Vector3 ExtTransform::GetCenter(const Engine::Transform& transform, CenterType centerType) {
  if (centerType == CenterType::Solo) {
    const Engine::Renderer* renderer = transform.gameObject()->GetComponent<Engine::Renderer>();
    return renderer ? renderer->bounds().center : transform.position();
  }
  // The box starts with zero size at the transform's own position, so that position is inside it
  // even when the transform has a renderer.
  Engine::Bounds box(transform.position(), Engine::Vector3::zero());
  Grow(transform, box);
  return box.center;
}

void ExtTransform::SetScaleFrom(Engine::Transform& target, Engine::Vector3 worldPivot, Engine::Vector3 newScale) {
  const Engine::Vector3 offset = ScaleOffset(target, target.InverseTransformPoint(worldPivot), newScale);
  // TransformPoint applies the old scale, so it comes before SetLocalScale. Position 0, scale 1 to
  // 3, pivot 1: the offset is 1 - 3 = -2, and afterwards -2 + 3 * 1 = 1 again.
  const Engine::Vector3 position = target.TransformPoint(offset);
  target.SetLocalScale(newScale);
  target.SetPosition(position);
}

void ExtTransform::SetScaleFromOffset(Engine::Transform& target, Engine::Vector3 worldPivot, Engine::Vector3 newScale) {
  const Engine::Vector3 offset = ScaleOffset(target, target.InverseTransformPoint(worldPivot), newScale);
  // Rotation, lossy scale and position are applied one by one instead of through TransformPoint;
  // the lossy scale must still be the old one here.
  const Engine::Vector3 position =
      target.rotation() * Engine::Vector3::Scale(target.lossyScale(), offset) + target.position();
  target.SetLocalScale(newScale);
  target.SetPosition(position);
}

}  // namespace Plimora
