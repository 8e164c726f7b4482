// Utility: collider overlap and layers.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "plimora/core/Utility.h"

namespace Plimora {
namespace {

// Touching boxes, or boxes that only graze each other, do not count.
constexpr float kMinOverlap = 0.05f;

bool OverlapOnAxis(float aMin, float aMax, float bMin, float bMax) {
  return bMax > aMin && bMin < aMax && bMax - aMin > kMinOverlap && aMax - bMin > kMinOverlap;
}

// Sets the given object as well, then walks down depth first.
void SetLayerBelow(Engine::Transform* transform, int layer) {
  transform->gameObject()->SetLayer(layer);
  for (int i = 0; i < transform->childCount(); ++i) SetLayerBelow(transform->GetChild(i), layer);
}

}  // namespace

// Compares bounds and not exact shapes, so colliders whose shapes miss each other can still count
// as overlapping.
bool Utility::CalculateOverlap(const Engine::Collider* aCol, const Engine::Collider* bCol) {
  if (!aCol || !bCol) return false;
  const Engine::Bounds a = aCol->bounds();
  const Engine::Bounds b = bCol->bounds();
  const Engine::Vector3 aMin = a.min(), aMax = a.max(), bMin = b.min(), bMax = b.max();
  return OverlapOnAxis(aMin.x, aMax.x, bMin.x, bMax.x) && OverlapOnAxis(aMin.y, aMax.y, bMin.y, bMax.y) &&
         OverlapOnAxis(aMin.z, aMax.z, bMin.z, bMax.z);
}

void Utility::ChangeToLayerWithAllChild(Engine::GameObject* target, std::string_view layerName) {
  if (!target) return;
  const int layer = Engine::LayerMask::NameToLayer(layerName);
  // The name is resolved before any object is touched, so an unknown one leaves the whole tree as
  // it was. Layer 0 is valid.
  if (layer < 0) {
    Engine::Debug::LogError("[Utility] no layer is named \"" + std::string(layerName) + "\"");
    return;
  }
  SetLayerBelow(target->transform(), layer);
}

}  // namespace Plimora
