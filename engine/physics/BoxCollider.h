// BoxCollider: a box of a size about a centre, both in the object's local space (scaled and turned
// with it). A component owned by its GameObject. Main thread only.
//
//   auto* box = wall->AddComponent<Engine::BoxCollider>();
//   box->SetCenter({0, 1.5f, 0});
//   box->SetSize({4, 3, 0.2f});
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeGeometry.h"

namespace Engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider& other) : Collider(other), center_(other.center_), size_(other.size_) {}

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

 protected:
  bool Place(const Pose& pose) override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vector3 ShapeOrigin() const override { return box_.center; }
  Quaternion ShapeRotation() const override { return box_.rotation; }
  bool RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
  Vector3 ClosestPointOnShape(Vector3 point) const override { return detail::ClosestPointOnBox(box_, point); }
  Bounds ShapeBounds() const override { return detail::BoundsOfBox(box_); }

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
  detail::OrientedBox box_;
};

}  // namespace Engine
