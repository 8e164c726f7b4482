// FloorBounds: the extent of a plan's walls in plan units, measured on the absolute values of x and z
// (the plan lies in x <= 0, z >= 0). A new one is inverted (min 1000, max -1000) until a wall grows it.
// A plain value; any thread.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"

namespace Plimora {

struct FloorBounds {
  Engine::Vector3 min{1000, 0, 1000};
  Engine::Vector3 max{-1000, 0, -1000};
  Engine::Vector3 center;
  Engine::Vector3 scale;

  void Grow(Engine::Vector3 start, Engine::Vector3 end) {
    max.x = std::max({max.x, std::abs(end.x), std::abs(start.x)});
    max.z = std::max({max.z, std::abs(end.z), std::abs(start.z)});
    min.x = std::min({min.x, std::abs(start.x), std::abs(end.x)});
    min.z = std::min({min.z, std::abs(start.z), std::abs(end.z)});
  }
  Engine::Vector3 Scale() { return scale = max - min; }
  // The half extent, not the midpoint.
  Engine::Vector3 Center() { return center = (max - min) / 2.0f; }
};

}  // namespace Plimora
