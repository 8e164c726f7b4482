/*
 * Tests Vector3's tolerance, handedness, angles, projections, stepping, conversions and text,
 * mostly with values small enough to check by hand. EXPECT_EQ goes through the approximate
 * operator==, so exactness is only claimed where text or sizes are compared. Color and Vector4 are
 * included to prove that their operators do not leak in through implicit conversions.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <sstream>
#include <unordered_set>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace Engine {
namespace {

TEST(Vector3, EqualityToleratesRoundingOnly) {
  // These two lines bracket the 1e-5 limit from both sides.
  EXPECT_EQ(Vector3(0, 0, 0), Vector3(9e-6f, 0, 0));
  EXPECT_NE(Vector3(0, 0, 0), Vector3(1.1e-5f, 0, 0));
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
}

TEST(Vector3, NormalizedGivesZeroForTinyVectors) {
  EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
  // Shorter than kEpsilon, so it becomes zero instead of a unit vector along x.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  EXPECT_FLOAT_EQ(Vector3(3, 0, 4).magnitude(), 5.0f);
  Vector3 v(0, -2, 0);
  v.Normalize();
  EXPECT_EQ(v, Vector3::down());
}

TEST(Vector3, CrossIsLeftHanded) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
  // Worked through: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
  EXPECT_EQ(Vector3::Cross(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(-3, 6, -3));
}

TEST(Vector3, AnglesInDegrees) {
  struct Case {
    Vector3 from, to;
    // The pair forward and (0, 5, 5) turns about the x axis, so its cross product has no part
    // along up. The sign of that zero counts as positive and the full 45 degrees remain.
    float angle, signedAboutUp;
  } cases[] = {{Vector3::forward(), Vector3::right(), 90, 90},     {Vector3::forward(), Vector3::left(), 90, -90},
               {Vector3::forward(), Vector3(1, 0, 1), 45, 45},     {Vector3::forward(), Vector3::back(), 180, 180},
               {Vector3::forward(), Vector3(0, 5, 5), 45, 45},     {Vector3::zero(), Vector3::right(), 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    // acos and the conversion to degrees lose some precision, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-3f);
  }
}

TEST(Vector3, ProjectionsAndReflection) {
  const Vector3 v(1, 2, 3);
  EXPECT_EQ(Vector3::Project(v, Vector3(0, 5, 0)), Vector3(0, 2, 0));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  // A normal that is neither unit length nor upward still removes just the y part.
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0, -3, 0)), Vector3(1, 0, 3));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
  // Length 5 halves to 2.5; the next line stays below its limit and is unchanged.
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 0, 4), 2.5f), Vector3(1.5f, 0, 2));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 0, 4), 10), Vector3(3, 0, 4));
}

TEST(Vector3, StepsAndInterpolation) {
  // A 3-4-5 triangle: the distance from the origin is 5, so a step of 1 covers a fifth of each
  // component.
  const Vector3 target(3, 0, 4);
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 1), Vector3(0.6f, 0, 0.8f));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 10), target);
  // A negative step moves away, as in the engine.
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, -1), Vector3(-0.6f, 0, -0.8f));
  // t = 2 is clamped to 1 here, but carried on past the target in the next line: 1 + 2*2 = 5, 1 -
  // 2 = -1, 1 + 3*2 = 7.
  EXPECT_EQ(Vector3::Lerp(Vector3::one(), target, 2), target);
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::one(), target, 2), Vector3(5, -1, 7));
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(4, 1, 5)), 5.0f);
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
  const Vector3 target(10, 0, -5);
  // velocity lives outside the loop because each step continues from the last one.
  Vector3 position, velocity;
  float previousDistance = Vector3::Distance(position, target);
  for (int frame = 0; frame < 600; ++frame) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.5f, Mathf::Infinity, 1.0f / 60.0f);
    const float distance = Vector3::Distance(position, target);
    // ASSERT ends the test at the first bad frame, which the message names, instead of reporting
    // hundreds of follow-on failures.
    ASSERT_LE(distance, previousDistance) << "frame " << frame;
    // Straight along the line to the target, never past it.
    ASSERT_GE(Vector3::Dot(target - position, target), 0.0f) << "frame " << frame;
    previousDistance = distance;
  }
  // After 600 frames of 1/60 s, 20 smoothing times have passed, enough to close the gap to within
  // the tolerance.
  EXPECT_EQ(position, target);
  // A speed limit of 1 over a smooth time of 1 treats the far target as one unit away.
  Vector3 limitedVelocity;
  const Vector3 step = Vector3::SmoothDamp(Vector3::zero(), Vector3(100, 0, 0), limitedVelocity, 1.0f, 1.0f, 0.1f);
  // With the gap cut to 1, omega is 2 and temp is -2 * 0.1 = -0.2. The result is 1 - 1.2 * decay,
  // with decay about 0.81895.
  EXPECT_NEAR(step.x, 0.0172635f, 1e-6f);
}

TEST(Vector3, ConvertsToAndFromVector2) {
  const Vector3 widened = Vector2(1, 2);
  EXPECT_EQ(widened, Vector3(1, 2, 0));
  // z is dropped through the implicit conversion.
  const Vector2 narrowed = Vector3(1, 2, 3);
  EXPECT_EQ(narrowed, Vector2(1, 2));
}

// Turns the question whether a * b compiles into a constant that static_assert can test.
template <class A, class B>
concept Vector3Multipliable = requires(A a, B b) { a * b; };

TEST(Vector3, ConversionsDoNotBorrowOtherTypesOperators) {
  // Through the implicit conversions these would quietly become Vector2 or Color products.
  static_assert(!Vector3Multipliable<Vector3, Vector3>);
  static_assert(!Vector3Multipliable<Vector4, Vector4>);
  // The positive case shows that the concept can hold, so the two refusals above mean something.
  static_assert(Vector3Multipliable<Vector2, Vector2>);
  EXPECT_EQ(Vector3(1, 2, 3) * 2.0f, Vector3(2, 4, 6));
}

TEST(Vector3, PrintsTwoDecimalsAndHashes) {
  EXPECT_EQ(Vector3(1, 2.345f, -3.456f).ToString(), "(1.00, 2.35, -3.46)");
  std::ostringstream out;
  out << Vector3::up();
  EXPECT_EQ(out.str(), "(0.00, 1.00, 0.00)");
  // The set relies on hash and equality together: the duplicate merges, the reversed vector does
  // not.
  const std::unordered_set<Vector3> set = {Vector3(1, 2, 3), Vector3(1, 2, 3), Vector3(3, 2, 1)};
  EXPECT_EQ(set.size(), 2u);
  Vector3 v(1, 2, 3);
  // Writes z through the reference that the non-const operator[] returns, so the sum is 1 + 2 + 7.
  v[2] = 7;
  EXPECT_EQ(v[0] + v[1] + v[2], 10.0f);
}

}  // namespace
}  // namespace Engine
