// ShellLimits: what a vector file may ask of the shell builder. Its numbers come from outside, so a
// file is refused before any object is made when its scale is not a positive finite number (lengths
// would be infinite), when a wall or doorway lies outside the plan's extent, or when the shell and
// the fixtures laid along the symbols would need more objects than the cap. Stateless; any thread.
#pragma once

#include <cstdint>

#include "engine/base/Status.h"
#include "plimora/floorplan/Floorplan3DInfo.h"

namespace Plimora {

class ShellLimits {
 public:
  // Metres from the plan's origin along x or z; a large apartment is a few tens of metres.
  static constexpr float kMaxExtent = 200;
  // Objects of one home: groups, wall tiles, doorway pieces, floor tiles and furniture modules.
  static constexpr std::int64_t kMaxObjects = 40000;

  static Engine::Status Check(const Floorplan3DInfo& plan);
  // The objects the shell and fixtures of a checked plan make at most (every position finite, scale
  // positive).
  static std::int64_t CountObjects(const Floorplan3DInfo& plan);
};

}  // namespace Plimora
