// EditableObject: putting an object up on a solid editable object with a flat top.
#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "plimora/editing/EditableObject.h"

namespace Plimora {
namespace {

// The squared difference allows a deviation of about 0.00001 for rounding. A top tilted by 20
// degrees differs by about 0.12 squared and is refused.
bool FacesStraightUp(Engine::Vector3 normal) { return (normal - Engine::Vector3::up()).sqrMagnitude() < 1e-10f; }

}  // namespace

bool EditableObject::GetPutUpHitInfo(float rayHeight, Engine::RaycastHit& hit, const EditableObject* ignoreTarget,
                                     bool isMouse) const {
  hit = Engine::RaycastHit();
  if (DataFlag(&FurnitureItem::IgnoreSolid) || DataFlag(&FurnitureItem::canHanger)) return false;
  const Engine::Vector3 position = transform()->position();
  const Engine::Vector3 from(position.x, rayHeight, position.z);
  Engine::Ray ray(from, Engine::Vector3::down());
  if (isMouse) {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return false;
    ray = camera->ScreenPointToRay(Engine::Input::mousePosition());
  }
  // Objects may have been moved since the last physics step, and the ray must meet them where they
  // are now.
  Engine::Physics::SyncTransforms();
  std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(ray);
  // The loop takes the first hit that qualifies, so for the downward ray the nearest, and thus
  // highest, surface has to come first.
  std::sort(hits.begin(), hits.end(), [from](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
    return (a.point - from).sqrMagnitude() < (b.point - from).sqrMagnitude();
  });
  // The object itself and everything stacked on it are excluded, since hanging it under its own
  // child would close a loop in the hierarchy.
  const std::vector<EditableObject*> ownTree = gameObject()->GetComponentsInChildren<EditableObject>(true);
  for (const Engine::RaycastHit& candidate : hits) {
    Engine::Collider* collider = candidate.collider();
    EditableObject* owner = collider ? collider->gameObject()->GetComponentInParent<EditableObject>(true) : nullptr;
    // Hits that fail a test are passed over and do not end the search, so a solid top beneath them
    // can still be found.
    if (!owner || owner == ignoreTarget || !owner->DataFlag(&FurnitureItem::IsSolid)) continue;
    if (!FacesStraightUp(candidate.normal)) continue;
    if (std::find(ownTree.begin(), ownTree.end(), owner) != ownTree.end()) continue;
    hit = candidate;
    return true;
  }
  return false;
}

EditableObject* EditableObject::GetPutUpObject(float rayHeight, const EditableObject* ignoreTarget, bool isMouse) const {
  Engine::RaycastHit hit;
  if (!GetPutUpHitInfo(rayHeight, hit, ignoreTarget, isMouse)) return nullptr;
  return hit.collider()->gameObject()->GetComponentInParent<EditableObject>(true);
}

// Without an object below, the present height is returned, so UpdatePutup leaves y as it was.
float EditableObject::GetPutUpHeight(const EditableObject* putUpObj) const {
  return putUpObj ? putUpObj->EditBounds().max().y : transform()->position().y;
}

void EditableObject::UpdatePutup(const EditableObject* ignoreTarget) {
  // The ray starts at the top of the edit box, so a surface the object has partly sunk into is
  // still found.
  EditableObject* below = GetPutUpObject(EditBounds().max().y, ignoreTarget, false);
  const float height = GetPutUpHeight(below);
  // Noted before the reparenting below, after which parent() may be the object underneath.
  if (!_originParent) _originParent = transform()->parent();
  SetParentKeepingPose(below ? below->transform() : _originParent.get());
  Engine::Vector3 position = transform()->position();
  position.y = height;
  transform()->SetPosition(position);
}

}  // namespace Plimora
