/*
 * Derives a world sphere from the local centre, the radius and the object's pose, and keeps it for
 * the ray, closest point, bounds and shape queries. Those queries see a new pose only after Place
 * has run.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace Engine {

void SphereCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

bool SphereCollider::Place(const Pose& pose) {
  const Vector3 s = pose.scale;
  // Absolute values let mirrored scales work: radius 0.5 under scale (1, -3, 2) becomes 1.5.
  const float r = std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  const bool resized = r != sphere_.radius;
  sphere_.center = pose.position + pose.rotation * Vector3::Scale(center_, s);
  sphere_.radius = r;
  rotation_ = pose.rotation;
  // Reports a change of size only, so moving or turning the sphere returns false.
  return resized;
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape() const {
  // The lower limit keeps the Bullet shape from having zero radius, while the other queries use
  // the unclamped value.
  return std::make_unique<btSphereShape>(std::max(sphere_.radius, 1e-4f));
}

bool SphereCollider::RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
  detail::ShapeRayHit h;
  if (!detail::RaycastSphere(sphere_, origin, direction, maxDistance, h)) return false;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  return true;
}

}  // namespace Engine
