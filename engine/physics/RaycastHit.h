// RaycastHit: one hit of a ray cast or shape sweep: where, the surface normal there, how far along
// the cast, and the collider that was hit. A value returned by Physics queries; the collider reads
// as null once it is destroyed. Main thread only.
//
//   Engine::RaycastHit hit;
//   if (Engine::Physics::Raycast(ray, hit, 100.0f, floorMask)) player->SetPosition(hit.point);
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  // The triangle of a mesh collider that was hit, -1 for other shapes and sweeps.
  int triangleIndex = -1;

  Collider* collider() const { return collider_.get(); }
  void SetCollider(Collider* collider) { collider_ = collider; }
  // The transform of the collider's rigid body when it has one, else the collider's own.
  Transform* transform() const;
  Rigidbody* rigidbody() const;

 private:
  Ref<Collider> collider_;
};

}  // namespace Engine
