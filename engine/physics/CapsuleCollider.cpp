/*
 * Derives a world capsule from the local centre, radius, height and axis, and builds the shape and
 * casts rays from it. Place writes all the derived fields together, so it has to run before
 * either.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"

namespace Engine {

void CapsuleCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  // Place uses direction_ as a vector index, so a bad axis is logged and the old one kept.
  if (direction < 0 || direction > 2) {
    Debug::LogError("CapsuleCollider::SetDirection: the axis must be 0, 1 or 2");
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

bool CapsuleCollider::Place(const Pose& pose) {
  const Vector3 s(std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z));
  const float radial = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
  const float r = std::fabs(radius_) * radial;
  // Height 2 and radius 0.5 at scale 1 leave a segment of 1; a height below the diameter gives 0,
  // a sphere.
  const float segment = std::max(std::fabs(height_) * s[direction_] - 2 * r, 0.0f);
  // segment_ starts at -1, which no computed segment equals, so the first call reports a change.
  const bool resized = r != capsule_.radius || segment != segment_;
  origin_ = pose.position + pose.rotation * Vector3::Scale(center_, pose.scale);
  rotation_ = pose.rotation;
  Vector3 axis;
  axis[direction_] = 1;
  const Vector3 half = pose.rotation * axis * (segment * 0.5f);
  capsule_ = {origin_ - half, origin_ + half, r};
  segment_ = segment;
  return resized;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape() const {
  return detail::MakeCapsuleShape(direction_, capsule_.radius, segment_);
}

bool CapsuleCollider::RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
  detail::ShapeRayHit h;
  if (!detail::RaycastCapsule(capsule_, origin, direction, maxDistance, h)) return false;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  return true;
}

}  // namespace Engine
