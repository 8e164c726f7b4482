/*
 * Checks curve values against hand-worked results, then the wrap modes outside the keys, then the
 * index and order rules of key edits.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsFromKeysAndTangents) {
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;  // worked by hand from the Hermite basis
  };
  const float inf = std::numeric_limits<float>::infinity();
  // At the middle of a segment both slope weights are 1/8 in size. An incoming slope of -4 over 2
  // s therefore adds -0.125 * 2 * -4 = 1, and an outgoing slope of 2 over 1 s adds 0.25.
  const Case cases[] = {
      {"ease at a quarter: 3t^2 - 2t^3", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"ease scaled in time and value", AnimationCurve::EaseInOut(2, 10, 4, 0), 3.0f, 5.0f},
      {"linear stays straight", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
      {"outgoing slope 2 bulges the middle by dt/8 * 2", AnimationCurve({{0, 0, 0, 2}, {1, 0, 0, 0}}), 0.5f, 0.25f},
      {"incoming slope on the far key", AnimationCurve({{0, 0, 0, 0}, {2, 0, -4, 0}}), 1.0f, 1.0f},
      {"infinite slope holds the first value", AnimationCurve({{0, 3, 0, inf}, {1, 7, 0, 0}}), 0.99f, 3.0f},
      {"constant", AnimationCurve::Constant(0, 5, 2.5f), 4.0f, 2.5f},
      {"before the first key", AnimationCurve::Linear(1, 2, 3, 6), -10.0f, 2.0f},
      {"after the last key", AnimationCurve::Linear(1, 2, 3, 6), 30.0f, 6.0f},
      {"one key", AnimationCurve({Keyframe(5, 9)}), 0.0f, 9.0f},
      {"no keys", AnimationCurve(), 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
  }
}

TEST(AnimationCurveTest, WrapModesRepeatOrMirrorOutsideTheKeys) {
  AnimationCurve ramp = AnimationCurve::Linear(1, 0, 3, 1);  // spans 2 seconds
  ramp.SetPostWrapMode(WrapMode::Loop);
  ramp.SetPreWrapMode(WrapMode::PingPong);
  EXPECT_NEAR(ramp.Evaluate(4.0f), 0.5f, 1e-5f);   // a pass later, halfway
  // 5.5 s past the first key is two whole passes of 2 s plus 1.5 s, so the curve is read at 2.5.
  EXPECT_NEAR(ramp.Evaluate(6.5f), 0.75f, 1e-5f);
  EXPECT_NEAR(ramp.Evaluate(0.0f), 0.5f, 1e-5f);   // mirrored back from the first key
  EXPECT_NEAR(ramp.Evaluate(-2.0f), 0.5f, 1e-5f);  // 3 s before: back 2, then forward 1
  // 1.5 s before the first key mirrors to 1.5 s after it, again time 2.5.
  EXPECT_NEAR(ramp.Evaluate(-0.5f), 0.75f, 1e-5f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(2, 20), 0);
  // Goes in front of the key at 2, so it too gets index 0.
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(3, 30), 2);
  EXPECT_EQ(c.AddKey(2, 99), -1);
  EXPECT_EQ(c.length(), 3);
  // Moving the key at 1 to time 4 leaves the times 2, 3, 4, hence index 2.
  EXPECT_EQ(c.MoveKey(0, Keyframe(4, 40)), 2);
  EXPECT_EQ(c.keys()[0].time, 2);
  EXPECT_EQ(c.MoveKey(0, Keyframe(3, 0)), -1);  // taken: the key stays as it was
  EXPECT_EQ(c.keys()[0].value, 20);
  c.RemoveKey(1);
  EXPECT_EQ(c.length(), 2);
  // The key at 3 was removed, so the moved key with value 40 is now second.
  EXPECT_EQ(c.keys()[1].value, 40);
}

}  // namespace
}  // namespace Engine
