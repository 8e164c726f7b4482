/*
 * Pins the edge arithmetic, the edge and centre setters, and the strict comparisons at shared
 * borders, using exact equality throughout.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rect, EdgesAndCentre) {
  Rect r(1, 2, 3, 4);
  EXPECT_EQ(r.xMax(), 4.0f);
  EXPECT_EQ(r.yMax(), 6.0f);
  EXPECT_EQ(r.center(), Vector2(2.5f, 4));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), r);
  // The right edge stays at 4, so the width grows from 3 to 4.
  r.SetXMin(0);
  EXPECT_EQ(r, Rect(0, 2, 4, 4));
  r.SetYMax(10);
  EXPECT_EQ(r, Rect(0, 2, 4, 8));
  // Half of 4 by 8 is subtracted from the origin, giving the min corner (-2, -4).
  r.SetCenter(Vector2::zero());
  EXPECT_EQ(r, Rect(-2, -4, 4, 8));
}

TEST(Rect, ContainsIncludesOnlyTheMinEdges) {
  const Rect r(1, 2, 3, 4);
  struct Case {
    Vector2 point;
    bool inside;
  } cases[] = {{{1, 2}, true},       {{4, 6}, false},  {{3.99f, 5.99f}, true}, {{0.99f, 3}, false},
               {{4, 3}, false},      {{2, 6}, false},  {{2.5f, 4}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    EXPECT_EQ(r.Contains(c.point), c.inside);
  }
}

TEST(Rect, OverlapsNeedsSharedArea) {
  const Rect r(0, 0, 2, 2);
  EXPECT_TRUE(r.Overlaps(Rect(1, 1, 2, 2)));
  EXPECT_TRUE(r.Overlaps(Rect(-1, -1, 5, 5)));
  EXPECT_TRUE(r.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
  // These two share only a border, x = 2 here and y = 0 next.
  EXPECT_FALSE(r.Overlaps(Rect(2, 0, 1, 1)));
  EXPECT_FALSE(r.Overlaps(Rect(0, -3, 2, 3)));
}

}  // namespace
}  // namespace Engine
