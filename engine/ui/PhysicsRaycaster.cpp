/*
 * Casts a ray from the camera on the same object through a screen point and turns the collider it
 * hits into a RaycastResult. Enabled raycasters are kept in UIRegistry, and the static search asks
 * each of them and keeps the best hit. The camera is looked up at each call, not stored.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRegistry.h"

namespace Engine {

PhysicsRaycaster::PhysicsRaycaster() : eventMask_(Physics::DefaultRaycastLayers) {}

Camera* PhysicsRaycaster::eventCamera() const { return gameObject()->GetComponent<Camera>(); }

int PhysicsRaycaster::finalEventMask() const {
  const Camera* camera = eventCamera();
  // A layer must be in all three masks to be hit; without a camera only the raycaster's own mask
  // counts.
  return camera ? camera->cullingMask() & camera->eventMask() & eventMask_ : eventMask_;
}

bool PhysicsRaycaster::Raycast(Vector2 screenPosition, RaycastResult& result) const {
  const Camera* camera = eventCamera();
  if (!camera || !camera->isActiveAndEnabled() || !camera->pixelRect().Contains(screenPosition)) return false;
  const Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0});
  RaycastHit hit;
  const float length = camera->farClipPlane() - camera->nearClipPlane();
  if (!Physics::Raycast(ray, hit, length, finalEventMask()) || !hit.collider()) return false;
  // Written only after a hit, so a miss leaves the caller's result as it was.
  result = RaycastResult{};
  result.gameObject = hit.collider()->gameObject();
  result.screenPosition = screenPosition;
  result.inWorld = true;
  result.worldPosition = hit.point;
  result.worldNormal = hit.normal;
  result.distance = hit.distance;
  return true;
}

bool PhysicsRaycaster::RaycastAll(Vector2 screenPosition, RaycastResult& result) {
  bool found = false;
  float bestDepth = 0;
  for (const PhysicsRaycaster* caster : UIRegistry::Get().raycasters()) {
    RaycastResult hit;
    if (!caster->Raycast(screenPosition, hit)) continue;
    // The camera exists here, because Raycast fails without one.
    const float depth = caster->eventCamera()->depth();
    // Camera depth outranks distance: a hit at 50 from depth 1 beats one at 5 from depth 0. At
    // equal depth the nearer wins, and a full tie keeps the first found.
    if (found && (depth < bestDepth || (depth == bestDepth && hit.distance >= result.distance))) continue;
    result = hit;
    bestDepth = depth;
    found = true;
  }
  return found;
}

void PhysicsRaycaster::OnEnable() { UIRegistry::Get().AddRaycaster(this); }

void PhysicsRaycaster::OnDisable() { UIRegistry::Get().RemoveRaycaster(this); }

}  // namespace Engine
