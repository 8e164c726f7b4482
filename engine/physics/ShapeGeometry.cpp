/*
 * Answers ray, closest point and bounds queries on boxes, spheres and capsules given in world
 * space. Box queries move the input into the box's own frame, where its faces line up with the
 * axes, and turn the result back. Capsule queries reduce to the nearest point on the inner
 * segment, plus the radius. The ray tests take distance as the ray parameter, so the direction
 * must have unit length, and they fill the hit only when they return true.
 */
#include "engine/physics/ShapeGeometry.h"

#include <cmath>
#include <limits>

namespace Engine::detail {
namespace {

// Below this a direction component or a squared length counts as zero, which keeps it out of a
// division.
constexpr float kParallel = 1e-8f;
// A ray that starts this close to a capsule's surface starts on it, and so inside: a character's
// own capsule does not stop the rays cast from its feet.
constexpr float kSurfaceSkin = 1e-4f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Entry distance of a ray into a sphere, when the ray starts outside it.
bool EnterSphere(Vector3 center, float radius, Vector3 origin, Vector3 direction, float& t) {
  // Solves t * t + 2bt + c = 0, whose leading factor is 1 only for a unit direction. With radius
  // 1, centre 0, origin (-3, 0, 0) and direction +x, b is -3, c is 8 and disc is 1, so t is 2.
  // From inside, c is negative and the smaller root falls below zero, which gives no hit.
  const Vector3 oc = origin - center;
  const float b = Vector3::Dot(oc, direction);
  const float c = Vector3::Dot(oc, oc) - radius * radius;
  const float disc = b * b - c;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  return t >= 0;
}

}  // namespace

bool RaycastBox(const OrientedBox& box, Vector3 origin, Vector3 direction, float maxDistance, ShapeRayHit& hit) {
  const Quaternion inv = Quaternion::Inverse(box.rotation);
  const Vector3 o = inv * (origin - box.center);
  const Vector3 d = inv * direction;
  // Each axis bounds the ray between two parallel faces, and the ray is in the box where all three
  // intervals overlap: from the latest entry to the earliest exit. With half extents of 1, a local
  // origin (-3, 0, 0) and direction +x, the x faces give 2 and 4, so the hit is at 2.
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    const float h = box.halfExtents[i];
    // A ray parallel to these two faces never crosses them, so it either misses outright or this
    // axis sets no limit.
    if (std::fabs(d[i]) < kParallel) {
      if (o[i] < -h || o[i] > h) return false;
      continue;
    }
    float t1 = (-h - o[i]) / d[i];
    float t2 = (h - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      axis = i;
    }
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  // A negative entry means that the ray starts inside the box or that the box lies behind it. The
  // axis stays -1 when every direction component is near zero.
  if (axis < 0 || enter < 0 || enter > maxDistance) return false;
  Vector3 n;
  // The face entered last is the one hit, and its normal points against the ray along that axis.
  n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  hit.distance = enter;
  hit.point = origin + direction * enter;
  hit.normal = box.rotation * n;
  return true;
}

bool RaycastSphere(const Sphere& sphere, Vector3 origin, Vector3 direction, float maxDistance, ShapeRayHit& hit) {
  // The comparison is strict, so a start exactly on the surface goes on to EnterSphere, where an
  // inward ray gives a hit at distance 0.
  if ((origin - sphere.center).sqrMagnitude() < sphere.radius * sphere.radius) return false;
  float t;
  if (!EnterSphere(sphere.center, sphere.radius, origin, direction, t) || t > maxDistance) return false;
  hit.distance = t;
  hit.point = origin + direction * t;
  hit.normal = (hit.point - sphere.center).normalized();
  return true;
}

bool RaycastCapsule(const Capsule& capsule, Vector3 origin, Vector3 direction, float maxDistance,
                    ShapeRayHit& hit) {
  const float r = capsule.radius;
  const float inside = r + kSurfaceSkin;
  if ((origin - ClosestPointOnSegment(capsule.a, capsule.b, origin)).sqrMagnitude() < inside * inside) return false;
  // The first entry into the union of the side and the two end spheres.
  float best = std::numeric_limits<float>::infinity();
  const Vector3 ba = capsule.b - capsule.a;
  const Vector3 oa = origin - capsule.a;
  const float baba = Vector3::Dot(ba, ba);
  const float bard = Vector3::Dot(ba, direction);
  const float baoa = Vector3::Dot(ba, oa);
  // The side is tested as an endless cylinder, with the quadratic scaled by baba so that the axis
  // need not be normalized. qa reaches zero when the ray runs along the axis.
  const float qa = baba - bard * bard;
  // A segment of no length or a ray along the axis has no usable side entry, and the end spheres
  // below settle those cases.
  if (baba > kParallel && qa > kParallel) {
    const float qb = baba * Vector3::Dot(direction, oa) - baoa * bard;
    const float qc = baba * Vector3::Dot(oa, oa) - baoa * baoa - r * r * baba;
    const float h = qb * qb - qa * qc;
    if (h >= 0) {
      const float t = (-qb - std::sqrt(h)) / qa;
      // This is the position along the axis scaled by baba, so values between 0 and baba lie
      // between the two ends, and entries beyond them belong to the end spheres.
      const float y = baoa + t * bard;
      if (t >= 0 && y > 0 && y < baba) best = t;
    }
  }
  float t;
  if (EnterSphere(capsule.a, r, origin, direction, t)) best = std::min(best, t);
  if (EnterSphere(capsule.b, r, origin, direction, t)) best = std::min(best, t);
  if (!(best <= maxDistance)) return false;
  hit.distance = best;
  hit.point = origin + direction * best;
  // Measuring from the nearest axis point gives the right normal for both the side and the rounded
  // ends.
  hit.normal = (hit.point - ClosestPointOnSegment(capsule.a, capsule.b, hit.point)).normalized();
  return true;
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  // Equal ends would divide by zero below, and returning a makes such a capsule act as a sphere.
  if (len2 <= 0) return a;
  const float t = Mathf::Clamp01(Vector3::Dot(point - a, ab) / len2);
  return a + ab * t;
}

Vector3 ClosestPointOnBox(const OrientedBox& box, Vector3 point) {
  const Vector3 local = Quaternion::Inverse(box.rotation) * (point - box.center);
  // Clamping each axis leaves an inner point where it is and brings an outer one to the nearest
  // face, edge or corner.
  const Vector3 clamped = Vector3::Min(Vector3::Max(local, -box.halfExtents), box.halfExtents);
  return box.center + box.rotation * clamped;
}

Vector3 ClosestPointOnSphere(const Sphere& sphere, Vector3 point) {
  const Vector3 d = point - sphere.center;
  const float len = d.magnitude();
  // This also keeps a point at the centre, where len is 0, out of the division below.
  if (len <= sphere.radius) return point;
  return sphere.center + d * (sphere.radius / len);
}

Vector3 ClosestPointOnCapsule(const Capsule& capsule, Vector3 point) {
  const Vector3 axis = ClosestPointOnSegment(capsule.a, capsule.b, point);
  const Vector3 d = point - axis;
  const float len = d.magnitude();
  if (len <= capsule.radius) return point;
  return axis + d * (capsule.radius / len);
}

Bounds BoundsOfBox(const OrientedBox& box) {
  const Vector3 h = box.halfExtents;
  // The reach along each world axis is the sum of what the three turned half edges add to it. A
  // box with half extents of 1 turned 45 degrees about z reaches about 1.414 in x and y and 1 in
  // z. Bounds takes the full size, hence the doubling.
  const Vector3 e = Abs(box.rotation * Vector3(h.x, 0, 0)) + Abs(box.rotation * Vector3(0, h.y, 0)) +
                    Abs(box.rotation * Vector3(0, 0, h.z));
  return Bounds(box.center, e * 2.0f);
}

Bounds BoundsOfSphere(const Sphere& sphere) {
  return Bounds(sphere.center, Vector3::one() * (sphere.radius * 2.0f));
}

Bounds BoundsOfCapsule(const Capsule& capsule) {
  Bounds b;
  const Vector3 r = Vector3::one() * capsule.radius;
  b.SetMinMax(Vector3::Min(capsule.a, capsule.b) - r, Vector3::Max(capsule.a, capsule.b) + r);
  return b;
}

Bounds TransformBounds(const Bounds& local, Vector3 position, Quaternion rotation, Vector3 scale) {
  // A negative scale mirrors the centre, but the half extents must stay positive, so only they go
  // through Abs.
  OrientedBox box{position + rotation * Vector3::Scale(local.center, scale), rotation,
                  Abs(Vector3::Scale(local.extents, scale))};
  return BoundsOfBox(box);
}

}  // namespace Engine::detail
