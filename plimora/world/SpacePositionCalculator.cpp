/*
 * Splits an index into column, row and layer, then spreads columns and rows outwards from the
 * centre by alternating sign.
 */
#include "plimora/world/SpacePositionCalculator.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "plimora/core/TextFormat.h"

namespace Plimora {
namespace {

// 0, -1, 1, -2, 2, ... for the column numbers 0, 1, 2, 3, 4, ...
std::int64_t Offset(std::int64_t k) { return k % 2 == 0 ? (k + 1) / 2 : (-k - 1) / 2; }

// Truncated like a cast from float; infinity and not-a-number count as no rings.
std::int64_t Rings(float max, float spacing) {
  // A spacing of zero gives infinity or not-a-number here, which the next check turns into 0
  // rings.
  const double quotient = static_cast<double>(max) / spacing;
  if (!std::isfinite(quotient)) return 0;
  return static_cast<std::int64_t>(quotient);
}

}  // namespace

Engine::Vector3 SpacePositionCalculator::CalcSpacePosition(std::int32_t index, float max, float spacing) {
  const std::int64_t n = Rings(max, spacing);
  const std::int64_t side = 2 * n + 1;
  const std::int64_t area = side * side;
  // By default n is 2, side 5 and area 25, so 2n layers end at index 99.
  const std::int64_t last = area * 2 * n - 1;
  if (index > last)
    Engine::Debug::LogWarning(TextFormat::Format("인덱스 오류 {0} / {1} 까지 인덱스",
                                                 {std::to_string(index), std::to_string(last)}));
  // Index 5 has a 0 and b 1, hence x -500 and z 0 in the first layer.
  const std::int64_t a = index % side;
  const std::int64_t b = (index / side) % side;
  const std::int64_t layer = index / area;
  return {static_cast<float>(Offset(b)) * spacing, static_cast<float>(-layer - 1) * spacing,
          static_cast<float>(Offset(a)) * spacing};
}

}  // namespace Plimora
