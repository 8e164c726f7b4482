// CapsuleCollider: a capsule (a cylinder with half-sphere ends) about a centre, along the local x, y
// or z axis; height counts the ends. The radius grows with the larger of the two other axes of the
// object's scale. A component owned by its GameObject. Main thread only.
//
//   auto* body = npc->AddComponent<Engine::CapsuleCollider>();
//   body->SetCenter({0, 0.9f, 0});
//   body->SetHeight(1.8f);
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeGeometry.h"

namespace Engine {

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& other)
      : Collider(other),
        center_(other.center_),
        radius_(other.radius_),
        height_(other.height_),
        direction_(other.direction_) {}

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  // 0 x, 1 y, 2 z.
  int direction() const { return direction_; }
  void SetDirection(int direction);

 protected:
  bool Place(const Pose& pose) override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vector3 ShapeOrigin() const override { return origin_; }
  Quaternion ShapeRotation() const override { return rotation_; }
  bool RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
  Vector3 ClosestPointOnShape(Vector3 point) const override { return detail::ClosestPointOnCapsule(capsule_, point); }
  Bounds ShapeBounds() const override { return detail::BoundsOfCapsule(capsule_); }

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
  detail::Capsule capsule_;
  Vector3 origin_;
  Quaternion rotation_ = Quaternion::identity();
  float segment_ = -1;
};

}  // namespace Engine
