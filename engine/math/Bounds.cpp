#include "engine/math/Bounds.h"

#include <utility>

#include "engine/math/Mathf.h"

namespace Engine {

// Slabs: the ray is inside the box while it is between the two faces of every axis at once.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  const Vector3 lo = min(), hi = max();
  float tNear = Mathf::NegativeInfinity, tFar = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis], direction = ray.direction[axis];
    if (direction == 0.0f) {
      if (origin < lo[axis] || origin > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - origin) / direction, t1 = (hi[axis] - origin) / direction;
    if (t0 > t1) std::swap(t0, t1);
    tNear = Mathf::Max(tNear, t0);
    tFar = Mathf::Min(tFar, t1);
    if (tNear > tFar) return false;
  }
  if (tFar < 0.0f) return false;
  // A still ray (zero direction) inside the box has no entry point; call it 0.
  distance = tNear == Mathf::NegativeInfinity ? 0.0f : tNear;
  return true;
}

}  // namespace Engine
