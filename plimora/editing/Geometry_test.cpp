/*
 * Checks the segment-to-line and line-plane helpers against fixed points, including the inputs
 * that take their early returns.
 */
#include "plimora/editing/Geometry.h"

#include <gtest/gtest.h>

#include "plimora/editing/EditGizmoTesting.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using Testing::ExpectNear;

TEST(GeometryTest, TheSegmentsPointIsClampedToItsNearerEndAndTheLinesPointIsNot) {
  struct Case {
    const char* what;
    Vector3 s0, s1, linePoint, lineDirection;
    Vector3 first, second;
  };
  // In the second row s comes out as 8 / 4 = 2 and is clamped to 1, so first stops at (1, 0, 0)
  // while second keeps t = 5 and lands on (3, 1, 0). In the parallel row f / e is 15 / 9, which
  // carries the line's point to (0, 1, 0), level with s0.
  const Case cases[] = {
      {"crossing inside", {-1, 0, 0}, {1, 0, 0}, {0.5f, 1, -5}, {0, 0, 1}, {0.5f, 0, 0}, {0.5f, 1, 0}},
      {"meeting beyond the end", {-1, 0, 0}, {1, 0, 0}, {3, 1, -5}, {0, 0, 1}, {1, 0, 0}, {3, 1, 0}},
      {"meeting before the start", {-1, 0, 0}, {1, 0, 0}, {-4, 0, 2}, {0, 1, 0}, {-1, 0, 0}, {-4, 0, 2}},
      {"parallel", {0, 0, 0}, {2, 0, 0}, {5, 1, 0}, {-3, 0, 0}, {0, 0, 0}, {0, 1, 0}},
      {"a piece of no length", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {1, 1, 1}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const IntersectPoints points = Geometry::ClosestPointsOnSegmentToLine(c.s0, c.s1, c.linePoint, c.lineDirection);
    ExpectNear(points.first, c.first);
    ExpectNear(points.second, c.second);
  }
}

TEST(GeometryTest, ALineMeetsAPlaneOnlyAwayFromItsOwnPoint) {
  ExpectNear(Geometry::LinePlaneIntersect({0, 5, 0}, {0, -1, 0}, {0, 1, 0}, {0, 1, 0}), {0, 1, 0});
  ExpectNear(Geometry::LinePlaneIntersect({0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}), Vector3::zero());
  // The line starts on the plane, so t is 0 and the result is zero, not the start point (2, 1, 0).
  ExpectNear(Geometry::LinePlaneIntersect({2, 1, 0}, {0, -1, 0}, {0, 1, 0}, {0, 1, 0}), Vector3::zero());
}

}  // namespace
}  // namespace Plimora
