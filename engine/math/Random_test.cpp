/*
 * Checks that the shared generator repeats for a given seed, stays within its ranges and spreads
 * its draws evenly. The generator is global state, so each test sets its own seed before drawing.
 * That also makes the statistical limits repeatable: a given seed passes or fails the same way on
 * every run.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace Engine {
namespace {

// One draw of each kind, so a repeat covers every path through the generator.
std::vector<float> Draws(int count) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) {
    // Integers below 1000 are exact as floats, so comparing the lists loses nothing.
    out.push_back(static_cast<float>(Random::Range(0, 1000)));
    out.push_back(Random::Range(-3.0f, 3.0f));
    out.push_back(Random::value());
    const Vector2 p = Random::insideUnitCircle();
    out.push_back(p.x);
    out.push_back(p.y);
  }
  return out;
}

TEST(Random, TheSameSeedRepeatsTheSequence) {
  Random::InitState(42);
  const std::vector<float> first = Draws(50);
  Random::InitState(42);
  EXPECT_EQ(Draws(50), first);
  Random::InitState(43);
  EXPECT_NE(Draws(50), first);
  // Seed 0 must still give a working sequence; the added 1 in the seeding keeps the state from
  // being all zeros.
  Random::InitState(0);
  const std::vector<float> zero = Draws(50);
  EXPECT_NE(zero, first);
  Random::TEST_Reseed();
  const std::vector<float> test = Draws(5);
  Random::TEST_Reseed();
  EXPECT_EQ(Draws(5), test);
}

TEST(Random, IntegerRangesLeaveOutTheTop) {
  const struct {
    int min, max, lowest, highest;
  } cases[] = {
      {0, 10, 0, 9},
      {-5, 5, -5, 4},
      {7, 8, 7, 7},
      {3, 3, 3, 3},
      {10, 0, 1, 10},  // the other way round
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
  };
  Random::InitState(7);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    // Only short ranges can be expected to reach both ends in 4000 draws. The widening matters for
    // the last case, where the difference does not fit in an int.
    const bool small = static_cast<long long>(c.highest) - c.lowest < 20;
    int seenLow = INT_MAX, seenHigh = INT_MIN;
    for (int i = 0; i < 4000; ++i) {
      const int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.lowest);
      ASSERT_LE(v, c.highest);
      seenLow = std::min(seenLow, v), seenHigh = std::max(seenHigh, v);
    }
    if (small) {
      EXPECT_EQ(seenLow, c.lowest) << "both ends are reached";
      EXPECT_EQ(seenHigh, c.highest);
    }
  }
}

TEST(Random, DrawsAreSpreadEvenly) {
  Random::InitState(2024);
  std::array<int, 10> buckets{};
  // About 2000 draws are expected per bucket, and the limits allow 10 percent either way.
  for (int i = 0; i < 20000; ++i) ++buckets[Random::Range(0, 10)];
  for (int b : buckets) {
    EXPECT_GT(b, 1800);
    EXPECT_LT(b, 2200);
  }
  int inInnerCircle = 0, right = 0, up = 0;
  const int n = 8000;
  for (int i = 0; i < n; ++i) {
    const Vector2 p = Random::insideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    // A circle of radius 0.5 has a quarter of the area; picking the radius evenly would put about
    // half the points in it.
    inInnerCircle += p.x * p.x + p.y * p.y <= 0.25f;
    right += p.x > 0, up += p.y > 0;
  }
  EXPECT_NEAR(inInnerCircle / static_cast<double>(n), 0.25, 0.03) << "uniform over the area, not the radius";
  EXPECT_NEAR(right / static_cast<double>(n), 0.5, 0.03);
  EXPECT_NEAR(up / static_cast<double>(n), 0.5, 0.03);
}

TEST(Random, FloatRangesStayInsideBothEnds) {
  Random::InitState(99);
  const struct {
    float min, max;
  } cases[] = {{0, 1}, {10, 49}, {-2.5f, -0.5f}, {4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    // Starting from the opposite ends lets the first draw set both.
    float low = c.max, high = c.min;
    for (int i = 0; i < 4000; ++i) {
      const float v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, c.max);
      low = std::min(low, v), high = std::max(high, v);
    }
    // Within 4000 draws some must fall in the lowest and the highest 1 percent of the range. For
    // 10 to 49 that means within 0.39 of each end.
    EXPECT_LE(low - c.min, (c.max - c.min) * 0.01f);
    EXPECT_LE(c.max - high, (c.max - c.min) * 0.01f);
  }
  for (int i = 0; i < 4000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

}  // namespace
}  // namespace Engine
