// Plane: the points p with Dot(normal, p) + distance == 0; normal is unit length. A plain value
// type; any thread may use it.
//
//   Engine::Plane floor(Engine::Vector3::up(), Engine::Vector3::zero());
//   float enter;
//   if (floor.Raycast(ray, enter)) target = ray.GetPoint(enter);
#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  constexpr Plane() = default;
  Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  // Through three points; the normal faces the side from which a, b, c run clockwise.
  Plane(Vector3 a, Vector3 b, Vector3 c)
      : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

  // Signed: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  // True when the ray meets the plane ahead of its origin. enter is the distance along the ray,
  // negative when the plane lies behind, and 0 for a ray parallel to it.
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace Engine
