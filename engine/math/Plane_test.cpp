/*
 * Checks the Plane constructors, the signed distance and the ray test on planes whose answers can
 * be worked out by hand. The ray cases share one plane and run from a table that gives the
 * expected hit and distance.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(Plane, SignedDistanceAndSide) {
  const Plane p(Vector3(0, 3, 0), Vector3(7, 2, -1));  // y = 2, normal normalized to up
  EXPECT_EQ(p.normal, Vector3::up());
  // The unit normal (0, 1, 0) dotted with (7, 2, -1) is 2, and the stored distance is its
  // negative.
  EXPECT_FLOAT_EQ(p.distance, -2.0f);
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(5, 5, 5)), 3.0f);
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3::zero()), -2.0f);
  EXPECT_TRUE(p.GetSide(Vector3(0, 2.1f, 0)));
  // A point on the plane itself is not on the positive side, since GetSide compares with a strict
  // >.
  EXPECT_FALSE(p.GetSide(Vector3(0, 2, 0)));
  EXPECT_EQ(Plane(Vector3(0, 0, -4), 1).normal, Vector3::back());
}

TEST(Plane, ThroughThreePointsFacesTheClockwiseSide) {
  // Seen from above, origin -> forward -> right runs clockwise.
  const Plane up(Vector3::zero(), Vector3::forward(), Vector3::right());
  EXPECT_EQ(up.normal, Vector3::up());
  EXPECT_EQ(up.distance, 0.0f);
  EXPECT_EQ(Plane(Vector3::zero(), Vector3::right(), Vector3::forward()).normal, Vector3::down());
  const Plane raised(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
  EXPECT_FLOAT_EQ(raised.distance, -1.0f);
}

TEST(Plane, RaycastHitsOnlyAhead) {
  const Plane p(Vector3::up(), Vector3(0, 2, 0));
  struct Case {
    Ray ray;
    bool hit;
    float enter;
  } cases[] = {{Ray(Vector3(0, 5, 0), Vector3::down()), true, 3},
               {Ray(Vector3::zero(), Vector3::up()), true, 2},  // from the back side
               {Ray(Vector3(0, 5, 0), Vector3::up()), false, -3},
               {Ray(Vector3(0, 5, 0), Vector3::right()), false, 0},
               {Ray(Vector3(0, 5, 0), Vector3(0, -1, 1)), true, 3 * std::sqrt(2.0f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ray.origin << " along " << c.ray.direction);
    // Matches no expected value, so a Raycast that left enter unwritten on a miss would fail
    // below.
    float enter = 99;
    EXPECT_EQ(p.Raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-5f);
  }
}

}  // namespace
}  // namespace Engine
