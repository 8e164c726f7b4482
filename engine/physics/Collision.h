// Collision and ContactPoint: what a collision event tells each of the two objects: the other
// collider, where they touch (normals pointing towards the receiving collider) and how fast they met.
// Values made by the physics step for the duration of one handler call; colliders read as null once
// destroyed. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;  // negative while the shapes overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

class Collision {
 public:
  Collision() = default;
  Collision(Collider* other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity)
      : collider_(other), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity) {}

  // The other collider, and its rigid body's object and transform (its own when it has no body).
  Collider* collider() const { return collider_.get(); }
  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;

  int contactCount() const { return static_cast<int>(contacts_.size()); }
  const ContactPoint& GetContact(int index) const { return contacts_.at(index); }
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  // The other's velocity minus the receiver's, as they met (zero in exit events).
  Vector3 relativeVelocity() const { return relativeVelocity_; }

 private:
  Ref<Collider> collider_;
  std::vector<ContactPoint> contacts_;
  Vector3 relativeVelocity_;
};

}  // namespace Engine
