// Collider: the base of every shape that takes part in physics queries, triggers and collisions (box,
// sphere, capsule, mesh, the character controller). A component owned by its GameObject; while it is
// enabled on an active object it is in the physics world at the pose of the last sync. Main thread only.
//
//   auto* box = door->AddComponent<Engine::BoxCollider>();
//   box->SetSize({2, 3, 0.2f});
//   box->SetIsTrigger(true);                     // reports OnTriggerEnter instead of blocking
//   Engine::Bounds b = box->bounds();           // world box as of the last sync
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class Rigidbody;

namespace detail {
class PhysicsWorld;
struct ColliderProxy;
}  // namespace detail

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

  // The world box as of the last sync; empty (zero centre and size) while the collider is out of the
  // world (disabled, or its object inactive).
  Bounds bounds() const;
  // The nearest point of the collider to position, or position itself when it lies inside; position
  // unchanged while the collider is out of the world, or for a mesh collider that is not convex.
  Vector3 ClosestPoint(Vector3 position) const;
  // The enabled Rigidbody on this object or the nearest ancestor, or null.
  Rigidbody* attachedRigidbody() const;

  // Entering and leaving the world; a subclass that overrides these calls them.
  void OnEnable() override;
  void OnDisable() override;

  // The transform's world pose, as the physics world reads it at a sync.
  struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();
  };

 protected:
  Collider();
  Collider(const Collider& other);

  // What each shape provides. Place computes the world shape for a pose and says whether its size
  // changed (so that the collision shape must be built again); the rest read that world shape.
  virtual bool Place(const Pose& pose) = 0;
  // Null when the shape cannot take part (a mesh collider without a mesh).
  virtual std::unique_ptr<btCollisionShape> BuildShape() const = 0;
  virtual Vector3 ShapeOrigin() const = 0;
  virtual Quaternion ShapeRotation() const = 0;
  virtual bool RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const = 0;
  virtual Vector3 ClosestPointOnShape(Vector3 point) const = 0;
  virtual Bounds ShapeBounds() const = 0;

  // A setting of the shape changed: applied at once while the collider is in the world.
  void ShapeChanged();
  bool inWorld() const { return proxy_ != nullptr; }
  // The collision object in the world, null while out of it or without a shape.
  const btCollisionObject* collisionObject() const;

 private:
  friend class detail::PhysicsWorld;
  std::unique_ptr<detail::ColliderProxy> proxy_;
  bool isTrigger_ = false;
};

}  // namespace Engine
