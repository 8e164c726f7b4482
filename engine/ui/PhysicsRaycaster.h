// PhysicsRaycaster: lets the event system reach 3D objects. Beside an enabled camera, it casts a
// screen point that no UI graphic takes from that camera into the physics world (from the near to the
// far plane, on the layers in the camera's culling and event masks and its own) and reports the
// nearest collider's object, whose handlers up the parent chain then get the pointer events as UI
// elements do. Several raycasters: the camera drawn last (highest depth) wins. Owned by its GameObject; main thread only.
//
//   camera->gameObject()->AddComponent<Engine::PhysicsRaycaster>();   // taps now reach colliders
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class Camera;

class PhysicsRaycaster : public Behaviour {
 public:
  PhysicsRaycaster();
  PhysicsRaycaster(const PhysicsRaycaster& other) = default;

  // "Ignore Raycast" is left out by default, so boundary walls never take a tap.
  int eventMask() const { return eventMask_; }
  void SetEventMask(int mask) { eventMask_ = mask; }
  int finalEventMask() const;
  Camera* eventCamera() const;

  // The nearest hit under the point, or false when the point is outside the camera or hits nothing.
  bool Raycast(Vector2 screenPosition, RaycastResult& result) const;
  // The best hit of every enabled raycaster.
  static bool RaycastAll(Vector2 screenPosition, RaycastResult& result);

  void OnEnable() override;
  void OnDisable() override;

 private:
  int eventMask_;
};

}  // namespace Engine
