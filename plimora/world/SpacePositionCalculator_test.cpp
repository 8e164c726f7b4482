/*
 * Checks the slot and the warning for chosen indexes, then that the first 13 indexes all land on
 * different positions.
 */
#include "plimora/world/SpacePositionCalculator.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace Plimora {
namespace {

TEST(SpacePositionCalculatorTest, EveryIndexHasItsSlotAndOnlyIndexesPastTheGridWarn) {
  const float inf = std::numeric_limits<float>::infinity();
  // The rows cover the alternating offsets, the step to the next row and layer, and the grid's end
  // at 99. In the last three, n falls to 0, so the grid is one slot wide and has no valid index:
  // each warns, and index 3 with infinite max goes to layer 3, at y -2000.
  const struct Case {
    int index;
    float max, spacing;
    Engine::Vector3 expected;
    bool warns;
  } cases[] = {
      {0, 1000, 500, {0, -500, 0}, false},       {1, 1000, 500, {0, -500, -500}, false},
      {2, 1000, 500, {0, -500, 500}, false},     {3, 1000, 500, {0, -500, -1000}, false},
      {5, 1000, 500, {-500, -500, 0}, false},    {12, 1000, 500, {500, -500, 500}, false},
      {24, 1000, 500, {1000, -500, 1000}, false}, {25, 1000, 500, {0, -1000, 0}, false},
      {99, 1000, 500, {1000, -2000, 1000}, false}, {100, 1000, 500, {0, -2500, 0}, true},
      {7, 1000, 0, {0, 0, 0}, true},             {0, 0, 0, {0, 0, 0}, true},
      {3, inf, 500, {0, -2000, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index) + " max " + std::to_string(c.max) + " spacing " +
                 std::to_string(c.spacing));
    // A capture per case keeps one case's warning out of the next case's count.
    Engine::LogCapture log;
    const Engine::Vector3 at = SpacePositionCalculator::CalcSpacePosition(c.index, c.max, c.spacing);
    EXPECT_FLOAT_EQ(at.x, c.expected.x);
    EXPECT_FLOAT_EQ(at.y, c.expected.y);
    EXPECT_FLOAT_EQ(at.z, c.expected.z);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), c.warns ? 1 : 0);
  }
  Engine::LogCapture log;
  // Uses the default max and spacing, whose last index is 99.
  SpacePositionCalculator::CalcSpacePosition(100);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "인덱스 오류 100 / 99 까지 인덱스"));
}

TEST(SpacePositionCalculatorTest, NoTwoIndoorKindsShareASlot) {
  for (int a = 0; a < 13; ++a)
    for (int b = a + 1; b < 13; ++b) {
      SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
      const Engine::Vector3 pa = SpacePositionCalculator::CalcSpacePosition(a);
      const Engine::Vector3 pb = SpacePositionCalculator::CalcSpacePosition(b);
      // Exact comparison is enough, as the coordinates are whole multiples of 500.
      EXPECT_FALSE(pa.x == pb.x && pa.y == pb.y && pa.z == pb.z);
    }
}

}  // namespace
}  // namespace Plimora
