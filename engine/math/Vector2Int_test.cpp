/*
 * Covers rounding, widening, printing and hashing.
 */
#include "engine/math/Vector2Int.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace Engine {
namespace {

// True when a * b compiles, so a missing operator can be asserted.
template <class A, class B>
concept Multipliable = requires(A a, B b) { a * b; };

TEST(Vector2Int, RoundingFromFloats) {
  // Scaling by a float must not truncate quietly.
  static_assert(!Multipliable<Vector2Int, float>);
  // Deleting the float overloads must leave int scaling usable.
  static_assert(Multipliable<Vector2Int, int>);
  // Both halves go to the even integer.
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(0.5f, 1.5f)), Vector2Int(0, 2));
  EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.5f)), Vector2Int(-1, 1));
  EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.5f, 1.5f)), Vector2Int(0, 2));
  const Vector2 widened = Vector2Int(3, -4);
  EXPECT_EQ(widened, Vector2(3, -4));
  EXPECT_FLOAT_EQ(Vector2Int(3, -4).magnitude(), 5.0f);
  EXPECT_EQ(Vector2Int(3, -4).ToString(), "(3, -4)");
  // The duplicate collapses; swapped components and a changed sign stay distinct.
  const std::unordered_set<Vector2Int> cells = {{1, 2}, {2, 1}, {1, 2}, {-1, 2}};
  EXPECT_EQ(cells.size(), 3u);
}

}  // namespace
}  // namespace Engine
