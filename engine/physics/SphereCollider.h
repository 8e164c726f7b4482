// SphereCollider: a sphere of a radius about a centre in the object's local space; the radius grows
// with the largest axis of the object's scale. A component owned by its GameObject. Main thread only.
//
//   auto* ball = pet->AddComponent<Engine::SphereCollider>();
//   ball->SetRadius(0.3f);
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeGeometry.h"

namespace Engine {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider& other) : Collider(other), center_(other.center_), radius_(other.radius_) {}

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  bool Place(const Pose& pose) override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vector3 ShapeOrigin() const override { return sphere_.center; }
  Quaternion ShapeRotation() const override { return rotation_; }
  bool RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
  Vector3 ClosestPointOnShape(Vector3 point) const override { return detail::ClosestPointOnSphere(sphere_, point); }
  Bounds ShapeBounds() const override { return detail::BoundsOfSphere(sphere_); }

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  detail::Sphere sphere_;
  Quaternion rotation_ = Quaternion::identity();
};

}  // namespace Engine
