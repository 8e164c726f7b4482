// SpacePositionCalculator: the fixed slot of every indoor kind in a grid of positions under the town,
// so that indoor parts placed at the same time never overlap. Stateless; any thread.
//
//   indoorRoot->SetLocalPosition(SpacePositionCalculator::CalcSpacePosition(index));
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace Plimora {

class SpacePositionCalculator {
 public:
  static constexpr float DEFAULT_MAX = 1000.0f;
  static constexpr float DEFAULT_SPACING = 500.0f;

  // Layers of (2n + 1)^2 slots, n = max / spacing, centred under the origin, one spacing apart, the
  // first layer one spacing down. An index past the grid is logged and still placed.
  static Engine::Vector3 CalcSpacePosition(std::int32_t index, float max = DEFAULT_MAX,
                                           float spacing = DEFAULT_SPACING);
};

}  // namespace Plimora
