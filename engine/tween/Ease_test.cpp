/*
 * Tests EaseValue() in three ways: against hand-computed points, for the effect of the elastic
 * parameters, and at both ends of every curve. The table uses the default overshoot and period,
 * while the elastic test passes its own.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Ease, CurvesPassThroughHandComputedPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 0.2928932f},       // 1 - cos(pi/4)
      {Ease::OutSine, 0.5f, 0.7071068f},      // sin(pi/4)
      {Ease::InOutSine, 0.25f, 0.1464466f},   // (1 - cos(pi/4)) / 2
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},     // 4 t^3
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.75f, 0.96875f},    // 1 - 8 (1 - t)^4
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},         // 2^-5
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},    // 2^-5 / 2
      {Ease::InCirc, 0.5f, 0.1339746f},       // 1 - sqrt(3/4)
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},      // t^2 ((s + 1) t - s)
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},  // s' = 1.525 s
      {Ease::OutBounce, 0.2f, 0.3025f},       // 7.5625 t^2
      {Ease::OutBounce, 0.5f, 0.765625f},     // second bounce: 7.5625 (t - 1.5/2.75)^2 + 0.75
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Case& c : cases) {
    // Names the curve and the time in a failure message, since all rows share one EXPECT_NEAR.
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    // The expected values are rounded decimals and the curves compute in float, so the comparison
    // needs a small tolerance.
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6f);
  }
}

TEST(Ease, ElasticFollowsAmplitudeAndPeriod) {
  // With amplitude 1 and period 0.3 the phase at t = 0.5 is 5 pi / 6 (out) and pi / 6 (in): sin = 1/2.
  EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.5f, 1, 0.3f), 1 + 0.5f / 32, 1e-5f);
  // The factor 1/32 is the envelope 2^(10 * (0.5 - 1)) = 2^-5.
  EXPECT_NEAR(EaseValue(Ease::InElastic, 0.5f, 1, 0.3f), -0.5f / 32, 1e-5f);
  // t = 0.5 takes the second branch, where OutElastic(0) is 0, so the result is 0.5 for any
  // period.
  EXPECT_NEAR(EaseValue(Ease::InOutElastic, 0.5f, 1, 0.45f), 0.5f, 1e-5f);
  // Only the period differs: at t = 0.3 the sine is -1 for period 0.3 and 1 for 0.6, so the values
  // are about 0.875 and 1.125.
  EXPECT_NE(EaseValue(Ease::OutElastic, 0.3f, 1, 0.3f), EaseValue(Ease::OutElastic, 0.3f, 1, 0.6f));
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The loop covers every curve only as long as Linear stays the first enumerator and InOutBounce
  // the last.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-6f);
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-6f);
  }
}

}  // namespace
}  // namespace Engine
