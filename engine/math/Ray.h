// Ray: an origin and a unit direction, for casts against bounds, planes and colliders.
// A plain value type; any thread may use it.
//
//   Engine::Ray down(position + Engine::Vector3::up(), Engine::Vector3::down());
//   Engine::Vector3 p = down.GetPoint(2.5f);
#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length, or zero when built from a zero vector

  constexpr Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
