// ControllerColliderHit and IControllerColliderHitHandler: what a character controller's move ran
// into, told to the components of the controller's object right after the move (once per collider and
// move). The hit is a value for the duration of the call. Main thread only.
//
//   class Pusher : public Engine::Behaviour, public Engine::IControllerColliderHitHandler {
//     void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override {
//       if (Engine::Rigidbody* body = hit.rigidbody()) body->AddForce(hit.moveDirection, Engine::ForceMode::Impulse);
//     }
//   };
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ControllerColliderHit {
  Ref<CharacterController> controller;
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  Vector3 moveDirection;
  float moveLength = 0;  // how far the controller went along moveDirection before the hit

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class IControllerColliderHitHandler {
 public:
  virtual ~IControllerColliderHitHandler() = default;
  virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
};

}  // namespace Engine
