/*
 * Checks Quaternion against rotations known by hand, mostly by turning the axis vectors or by
 * comparing with an equivalent Euler rotation. Two helpers carry the comparisons: one treats q and
 * -q as equal, the other compares vectors within a given tolerance. Many tests are tables in which
 * a trace names the failing case, and several build a rotation one way and recover it another, so
 * an error in either direction shows up.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// q and -q are the same rotation. Tighter than operator== (0.16 degrees): 1e-5 per component is
// about 0.002 degrees.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
  // Flipping the sign when the dot is negative brings both onto the same side, so the components
  // can be compared one by one.
  if (Quaternion::Dot(actual, expected) < 0.0f) actual = {-actual.x, -actual.y, -actual.z, -actual.w};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << actual << " vs " << expected;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  // The in vector is turned by Euler(euler) and must land on out. For {0, 90, 90} the z turn takes
  // up to left, then the y turn takes left to forward.
  struct Case {
    Vector3 euler, in, out;
  } cases[] = {
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},   {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},  {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},  {{0, 0, 90}, Vector3::right(), Vector3::up()},
      // Each of these gives a different answer under any other order of the axes.
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},    {{90, 0, 90}, Vector3::right(), Vector3::forward()},
      {{90, 90, 0}, Vector3::up(), Vector3::right()},      {{90, 90, 90}, Vector3::up(), Vector3::forward()},
      {{90, 90, 90}, Vector3::right(), Vector3::right()},  {{90, 90, 90}, Vector3::forward(), Vector3::down()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler" << c.euler << " * " << c.in);
    ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out, 1e-6f);
  }
  // The product applies its rightmost factor first, so this spells out z, then x, then y and
  // checks the multiplied-out formula in Euler().
  const Quaternion composed = Quaternion::AngleAxis(45, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                              Quaternion::AngleAxis(60, Vector3::forward());
  ExpectSameRotation(Quaternion::Euler(30, 45, 60), composed);
}

TEST(Quaternion, ProductAppliesTheRightHandSideFirst) {
  const Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
  // Pitch takes forward to down, and yaw leaves down where it is. In the swapped product yaw takes
  // forward to right first, which the pitch about x then leaves alone.
  ExpectNear((yaw * pitch) * Vector3::forward(), Vector3::down(), 1e-6f);
  ExpectNear((pitch * yaw) * Vector3::forward(), Vector3::right(), 1e-6f);
  ExpectSameRotation(yaw * Quaternion::Inverse(yaw), Quaternion::identity());
  // Yaw takes forward to right, so its inverse must bring right back to forward.
  ExpectNear(Quaternion::Inverse(yaw) * Vector3::right(), Vector3::forward(), 1e-6f);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 in, expected;
  } cases[] = {
      {{30, 45, 60}, {30, 45, 60}},     {{10, 200, 350}, {10, 200, 350}}, {{-30, -45, -60}, {330, 315, 300}},
      {{0, 0, 0}, {0, 0, 0}},           {{0, -1, 0}, {0, 359, 0}},        {{89, 30, 10}, {89, 30, 10}},
      {{-80, 170, -170}, {280, 170, 190}},
      // Past the pole the same rotation reads with the pitch folded back and yaw and roll turned round.
      {{100, 0, 0}, {80, 180, 180}},
      // At the pole only yaw - roll (pitch 90) or yaw + roll (pitch -90) is defined; it all goes to yaw.
      {{90, 30, 20}, {90, 10, 0}},      {{-90, 30, 20}, {270, 50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler" << c.in);
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 e = q.eulerAngles();
    // The range is checked apart from the value, because DeltaAngle would accept 360 in place of
    // 0. DeltaAngle in turn lets 359.999 pass for an expected 0.
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(e[axis], 0.0f);
      EXPECT_LT(e[axis], 360.0f);
      EXPECT_NEAR(Mathf::DeltaAngle(e[axis], c.expected[axis]), 0.0f, 2e-3f) << e;
    }
    // Whatever angles were read, they must rebuild the same rotation. This also covers the cases
    // where they differ from the input, such as 100 read as (80, 180, 180).
    ExpectSameRotation(Quaternion::Euler(e), q);
  }
}

TEST(Quaternion, LookRotation) {
  ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
  // A positive x angle tips forward downwards, so a slope of one down for one ahead is +45.
  ExpectSameRotation(Quaternion::LookRotation(Vector3(0, -1, 1)), Quaternion::Euler(45, 0, 0));
  // Forward stays put and up has to turn onto right, which is a roll of -90, since +90 takes right
  // to up.
  ExpectSameRotation(Quaternion::LookRotation(Vector3::forward(), Vector3::right()), Quaternion::Euler(0, 0, -90));
  // Up parallel to forward: the plain turn from forward.
  ExpectSameRotation(Quaternion::LookRotation(Vector3::down()), Quaternion::Euler(90, 0, 0));
  ExpectSameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

  // Rebuilding a rotation from its own forward and up, with each axis in turn dominating the basis.
  const Vector3 eulers[] = {{0, 180, 0}, {180, 0, 0}, {0, 0, 180}, {30, 45, 60}, {80, 250, 5}, {-60, 100, 170}};
  for (const Vector3& euler : eulers) {
    SCOPED_TRACE(euler);
    const Quaternion q = Quaternion::Euler(euler);
    // Here forward and up are exactly perpendicular, so they fix the rotation completely and it
    // must come back whole.
    ExpectSameRotation(Quaternion::LookRotation(q * Vector3::forward(), q * Vector3::up()), q);
  }

  // This direction is not perpendicular to up, so up can only be approached. Forward must match
  // exactly, right must stay horizontal, and the rotated up must still lean upwards.
  const Vector3 direction(1, 2, 3);
  const Quaternion q = Quaternion::LookRotation(direction, Vector3::up());
  ExpectNear(q * Vector3::forward(), direction.normalized(), 1e-6f);
  EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-6f);
  EXPECT_GT(Vector3::Dot(q * Vector3::up(), Vector3::up()), 0.0f);
}

TEST(Quaternion, FromToRotation) {
  ExpectSameRotation(Quaternion::FromToRotation(Vector3::forward(), Vector3::up()), Quaternion::Euler(-90, 0, 0));
  // Only the directions count; lengths 5 and 3 give the same turn as unit vectors.
  ExpectSameRotation(Quaternion::FromToRotation(Vector3(0, 0, 5), Vector3(0, 3, 0)), Quaternion::Euler(-90, 0, 0));
  ExpectSameRotation(Quaternion::FromToRotation(Vector3::right(), Vector3(1, 1, 0)),
                     Quaternion::AngleAxis(45, Vector3::forward()));
  ExpectSameRotation(Quaternion::FromToRotation(Vector3::up(), Vector3::up()), Quaternion::identity());
  // The right vector is the case where crossing with right gives zero, so it reaches the fallback
  // axis; the other two use the first choice.
  const Vector3 opposite[] = {Vector3::forward(), Vector3::right(), Vector3(1, 2, 3).normalized()};
  for (const Vector3& from : opposite) {
    SCOPED_TRACE(from);
    const Quaternion q = Quaternion::FromToRotation(from, -from);
    // Which perpendicular axis is used is left open, so the test checks only where the vector
    // lands and that the turn is 180 degrees.
    ExpectNear(q * from, -from, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 180.0f, 1e-3f);
  }
}

TEST(Quaternion, InterpolationTakesTheShortArc) {
  const Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  // Slerp clamps 1.5 to the end at 90 degrees, while the unclamped form carries on to 1.5 * 90 =
  // 135.
  ExpectSameRotation(Quaternion::Slerp(a, b, 1.5f), b);
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 135, 0));
  ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  // A quaternion's dot with itself is its squared length, so this checks that the blend is
  // normalized.
  EXPECT_NEAR(Quaternion::Dot(Quaternion::Lerp(a, b, 0.3f), Quaternion::Lerp(a, b, 0.3f)), 1.0f, 1e-6f);
  // 270 is -90: halfway is -45, not 135.
  ExpectSameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 270, 0), 0.5f), Quaternion::Euler(0, -45, 0));
  // The negated end is the same rotation and must give the same path.
  const Quaternion negated(-b.x, -b.y, -b.z, -b.w);
  // The dot of the ends is about -0.707 here, so b is negated back before blending, and a quarter
  // of 90 is 22.5.
  ExpectSameRotation(Quaternion::Slerp(a, negated, 0.25f), Quaternion::Euler(0, 22.5f, 0));
  // Nearly equal ends take the straight-line path and still give a unit result.
  ExpectSameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 0.01f, 0), 0.5f), Quaternion::Euler(0, 0.005f, 0));
}

TEST(Quaternion, RotateTowardsAndAngle) {
  const Quaternion target = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 30), Quaternion::Euler(0, 30, 0));
  // 120 / 90 exceeds 1 and is capped, so the turn stops at the target.
  ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 120), target);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), target), 90.0f, 1e-3f);
  // The two yaws lie on either side of 0, so the short way is 20 degrees rather than 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20.0f, 1e-3f);
  // Exact equality holds because Angle drops the sign of the dot and returns 0 for anything this
  // close to 1.
  EXPECT_EQ(Quaternion::Angle(target, Quaternion(-target.x, -target.y, -target.z, -target.w)), 0.0f);
}

TEST(Quaternion, AngleAxisBothWays) {
  ExpectSameRotation(Quaternion::AngleAxis(90, Vector3(0, 2, 0)), Quaternion::Euler(0, 90, 0));
  ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
  // The angle never comes out negative: a yaw of -90 reads as 90 about down. The quaternion with
  // negative w keeps its long form, 270 about up, instead of being flipped to 90 about down.
  struct Case {
    Quaternion q;
    float angle;
    Vector3 axis;
  } cases[] = {{Quaternion::identity(), 0, Vector3::right()},
               {Quaternion::Euler(0, -90, 0), 90, Vector3::down()},
               {Quaternion(0, 0.70710678f, 0, -0.70710678f), 270, Vector3::up()},
               {Quaternion::AngleAxis(120, Vector3(1, 1, 1)), 120, Vector3(1, 1, 1).normalized()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    float angle;
    Vector3 axis;
    c.q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, c.angle, 1e-3f);
    ExpectNear(axis, c.axis, 1e-5f);
  }
}

TEST(Quaternion, Prints) {
  EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
  // A zero quaternion has no direction to scale, so it prints as identity instead of NaN.
  EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)).ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace Engine
