/*
 * Covers rounding, widening, arithmetic, printing and hashing of integer points.
 */
#include "engine/math/Vector3Int.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace Engine {
namespace {

TEST(Vector3Int, RoundingFromFloats) {
  // Both ties go to the even integer, on either side of zero.
  EXPECT_EQ(Vector3Int::RoundToInt(Vector3(2.5f, -2.5f, 2.51f)), Vector3Int(2, -2, 3));
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.1f, 0.9f, 3)), Vector3Int(-1, 0, 3));
  const Vector3 widened = Vector3Int(1, 2, 3);
  EXPECT_EQ(widened, Vector3(1, 2, 3));
  // Doubling gives (2, 4, 6) before one is subtracted.
  EXPECT_EQ(Vector3Int(1, 2, 3) * 2 - Vector3Int::one(), Vector3Int(1, 3, 5));
  EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
  // Reversed components must remain a separate key.
  const std::unordered_set<Vector3Int> cells = {{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
  EXPECT_EQ(cells.size(), 2u);
}

}  // namespace
}  // namespace Engine
