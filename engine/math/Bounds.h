// Bounds: an axis-aligned box kept as centre and extents (half the size). A plain value type;
// any thread may use it. Faces count as inside for Contains and Intersects.
//
//   Engine::Bounds box = first.bounds();
//   for (const auto& r : rest) box.Encapsulate(r.bounds());
//   float hit;
//   if (box.IntersectRay(ray, hit)) ...
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr void SetCenter(Vector3 value) { center = value; }
  constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
  constexpr void SetExtents(Vector3 value) { extents = value; }
  constexpr void SetMin(Vector3 value) { SetMinMax(value, max()); }
  constexpr void SetMax(Vector3 value) { SetMinMax(min(), value); }
  constexpr void SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
  constexpr void Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
  }
  // Grows the size (not the extents) by amount on every axis.
  constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

  constexpr bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  constexpr bool Intersects(const Bounds& b) const {
    const Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
    return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
  }
  // The point itself when inside, else the nearest point on the surface.
  constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, min()), max()); }
  // 0 inside.
  constexpr float SqrDistance(Vector3 point) const { return (point - ClosestPoint(point)).sqrMagnitude(); }

  bool IntersectRay(const Ray& ray) const {
    float distance;
    return IntersectRay(ray, distance);
  }
  // distance is where the ray enters the box; a ray starting inside hits with distance <= 0.
  bool IntersectRay(const Ray& ray, float& distance) const;

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
};

}  // namespace Engine
