/*
 * Turns the local centre and size into an oriented world box, then builds the collision shape and
 * answers ray casts from it. Both read box_, so Place has to run before them.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace Engine {

void BoxCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  ShapeChanged();
}

// True only when the half extents changed; moving or turning needs no new shape. Size 2 at scale
// -3 gives a half extent of 3.
bool BoxCollider::Place(const Pose& pose) {
  const Vector3 half = Vector3::Scale(size_, pose.scale) * 0.5f;
  const Vector3 absHalf(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z));
  const bool resized = absHalf.x != box_.halfExtents.x || absHalf.y != box_.halfExtents.y ||
                       absHalf.z != box_.halfExtents.z;
  box_.center = pose.position + pose.rotation * Vector3::Scale(center_, pose.scale);
  box_.rotation = pose.rotation;
  box_.halfExtents = absHalf;
  return resized;
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape() const {
  // Flat boxes (a size of 0 on an axis) are legal; the collision shape only needs some thickness.
  const Vector3 h = Vector3::Max(box_.halfExtents, Vector3::one() * 1e-4f);
  auto shape = std::make_unique<btBoxShape>(detail::ToBt(h));
  // Below a half extent of 0.016 a quarter of the thinnest side replaces the usual margin, which
  // could otherwise exceed the box itself.
  shape->setMargin(std::min(detail::kBoxMargin, 0.25f * std::min({h.x, h.y, h.z})));
  return shape;
}

bool BoxCollider::RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
  detail::ShapeRayHit h;
  if (!detail::RaycastBox(box_, origin, direction, maxDistance, h)) return false;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  return true;
}

}  // namespace Engine
