/*
 * Tests angles, the geometric helpers and damping against values worked out by hand. Most
 * comparisons use Vector2's tolerant equality, so small rounding errors pass.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Vector2, SignedAngleIsCounterClockwise) {
  struct Case {
    Vector2 from, to;
    // The opposite pair has a zero cross product, which must count as positive: 180, not -180.
    float angle, signedAngle;
  } cases[] = {{Vector2::right(), Vector2::up(), 90, 90},   {Vector2::up(), Vector2::right(), 90, -90},
               {Vector2::right(), Vector2(1, 1), 45, 45},   {Vector2::right(), Vector2(-1, -1), 135, -135},
               {Vector2::right(), Vector2::left(), 180, 180}, {Vector2::zero(), Vector2::up(), 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f);
  }
}

TEST(Vector2, GeometryHelpers) {
  EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
  EXPECT_EQ(Vector2::Perpendicular(Vector2(1, 2)), Vector2(-2, 1));
  // The dot product is -1, so twice the normal is added: (1, -1) becomes (1, 1).
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
  // Length 5 is cut to 2.5, which halves both components.
  EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3, 4), 2.5f), Vector2(1.5f, 2));
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(3, 4), 1), Vector2(0.6f, 0.8f));
  EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero());
  EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
  // Lerp clamps t = -1 to 0 and returns the start.
  EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2(2, 4), -1), Vector2::zero());
  EXPECT_EQ(Vector2(1, 2.5f).ToString(), "(1.00, 2.50)");
}

TEST(Vector2, SmoothDampConvergesWithoutOvershoot) {
  const Vector2 target(-4, 3);
  // Both start at zero, and velocity carries over between frames.
  Vector2 position, velocity;
  for (int frame = 0; frame < 600; ++frame) {
    position = Vector2::SmoothDamp(position, target, velocity, 0.4f, Mathf::Infinity, 1.0f / 30.0f);
    // The start is the origin, so the remaining gap must keep pointing the target's way.
    ASSERT_GE(Vector2::Dot(target - position, target), 0.0f) << "frame " << frame;
  }
  EXPECT_EQ(position, target);
}

}  // namespace
}  // namespace Engine
