/*
 * Checks the scalar helpers with tables and hand-worked numbers, leaning on the places where a
 * rule could go either way: halves, ties, the 180 degree turn, equal ends and zero. The SmoothDamp
 * tests carry a velocity variable from call to call, as a caller must, and look at single steps as
 * well as a whole run.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Mathf, RoundsHalvesToEven) {
  struct Case {
    float in;
    int expected;
  } cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},  {-0.5f, 0},
               {-1.5f, -2}, {-2.5f, -2}, {0.49f, 0}, {2.51f, 3}, {-2.51f, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.expected);
    // Rounding -0.5 gives -0.0, which compares equal to 0.
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.expected));
  }
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

// PingPong folds a Repeat of twice the length: 370 over 360 stays 370 within 720, then 360 - |370
// - 360| = 350. For angles, exactly half a turn comes out as +180 whichever way it was asked,
// since only deltas above 180 have 360 taken off.
TEST(Mathf, RepeatPingPongAndDeltaAngle) {
  struct Case {
    float t, length, repeat, pingPong;
  } cases[] = {{370.0f, 360.0f, 10.0f, 350.0f}, {-10.0f, 360.0f, 350.0f, 10.0f}, {720.0f, 360.0f, 0.0f, 0.0f},
               {3.5f, 1.0f, 0.5f, 0.5f},        {-0.25f, 1.0f, 0.75f, 0.25f},    {5.0f, 2.0f, 1.0f, 1.0f},
               {2.5f, 2.0f, 0.5f, 1.5f},        {-1.0f, 2.0f, 1.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " over " << c.length);
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f);
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f);
  }
  struct Angles {
    float current, target, delta;
  } angles[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180},  {0, -180, 180},
                {0, 540, 180},  {0, 190, -170}, {1080, 10, 10}, {-720, -730, -10}};
  for (const Angles& a : angles) {
    SCOPED_TRACE(testing::Message() << a.current << " -> " << a.target);
    EXPECT_NEAR(Mathf::DeltaAngle(a.current, a.target), a.delta, 1e-4f);
  }
}

TEST(Mathf, AngleStepsTakeTheShortWayRound) {
  // The difference is +20, so halfway is 350 + 10 = 360; the result is not wrapped back to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.25f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // Arriving returns the target as given, not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, InterpolationClampsWhereTheEngineDoes) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  // Reversed ends work too: (25 - 20) / (10 - 20) = -0.5, clamped to 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 25.0f), 0.0f);
  // Equal ends give 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
  // t becomes -2 * 0.015625 + 3 * 0.0625 = 0.15625, a share of the 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
  // A float value clamped by integer literals stays a float clamp.
  EXPECT_FLOAT_EQ(Mathf::Clamp(0.75f, 0, 1), 0.75f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The tolerance is a millionth of the larger magnitude, here about 1, so 0.5 apart still passes.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  // Near zero the floor of eight denormal steps, about 1.1e-44, takes over from the relative
  // tolerance.
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-44f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-43f));
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(Mathf, SmoothDampFirstStepMatchesTheSpring) {
  // omega = 2, x = 0.2, decay = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008) = 0.8189471;
  // output = 1 + (-1 - 0.2) * decay, velocity = 0.4 * decay.
  float velocity = 0.0f;
  EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 0.0172635f, 1e-6f);
  EXPECT_NEAR(velocity, 0.3275788f, 1e-6f);
  // A speed limit of 1 over a smooth time of 1 treats the far target as one unit away.
  velocity = 0.0f;
  EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 1.0f, 0.1f), 0.0172635f, 1e-6f);
  // A step that would fly past the target lands on it and stops.
  velocity = 100.0f;
  // Unchecked, the step would reach 1 + (-1 + 9.8) * 0.8189471, about 8.2.
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  float x = 0.0f, velocity = 0.0f;
  // Five seconds at 60 frames a second, with velocity handed on between frames. The asserts stop
  // at the first frame that moves back or passes the target.
  for (int frame = 0; frame < 300; ++frame) {
    const float next = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_GE(next, x) << "frame " << frame;
    ASSERT_LE(next, 10.0f) << "frame " << frame;
    x = next;
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  // The angle form goes up through 360 rather than down through 180.
  float angle = 350.0f, angleVelocity = 0.0f;
  // The spring aims at 350 + 20 = 370, so angle may pass 360 without being wrapped.
  angle = Mathf::SmoothDampAngle(angle, 10.0f, angleVelocity, 0.3f, Mathf::Infinity, 0.1f);
  EXPECT_GT(angle, 350.0f);
  EXPECT_LT(angle, 370.0f);
  // A paused frame leaves a resting spring at rest.
  float rest = 5.0f, restVelocity = 0.0f;
  // With no time passed and no distance left, both sides of the landing test are false and
  // therefore equal, so the branch that returns the target and zeroes the velocity is taken.
  EXPECT_EQ(Mathf::SmoothDamp(rest, 5.0f, restVelocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_EQ(restVelocity, 0.0f);
}

// The closest power compares distances to the next power and its half: 5 is 1 from 4 and 3 from 8,
// so 4 wins, while 6 is 2 from both and the tie goes to 8. Zero and negative values give 0.
TEST(Mathf, PowersOfTwo) {
  struct Case {
    int value;
    bool isPower;
    int next, closest;
  } cases[] = {{0, false, 0, 0},   {1, true, 1, 1},       {3, false, 4, 4},     {5, false, 8, 4},
               {6, false, 8, 8},   {11, false, 16, 8},    {64, true, 64, 64},   {65, false, 128, 64},
               {-4, false, 0, 0},  {1 << 30, true, 1 << 30, 1 << 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
  }
}

}  // namespace
}  // namespace Engine
