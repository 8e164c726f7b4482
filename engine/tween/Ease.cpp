/*
 * Computes easing curves from closed formulas, chosen by one switch in EaseValue(). Most Out and
 * InOut forms are derived from an In form by mirroring, and the power curves derive their exponent
 * from the enumerator's position, so the order of Ease is part of the calculation.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;

float OutBounce(float t) {
  // n equals d squared, so the first arc reaches 1 exactly at t = 1/d. The later arcs start and
  // end at 1 around lows of 0.75, 0.9375 and 0.984375, which keeps the curve continuous.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Penner's elastic: amplitude a (at least 1) and period p.
float InElastic(float t, float a, float p) {
  // The ends are returned directly because the decaying wave leaves a remainder of up to a/1024 at
  // the far end.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // The shift s makes a * sin(2 pi s / p) equal 1, which lets the curve meet its end value. For
  // amplitudes up to 1 that is a quarter period, and asin never sees an argument above 1.
  const float s = a <= 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / a);
  if (a < 1) a = 1;
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  const float s = a <= 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / a);
  if (a < 1) a = 1;
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

// The first half runs the In curve at double speed and half height; the second is the same shape
// turned about (0.5, 0.5).
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float InPower(Ease ease, float t) {
  // Each power family takes three enumerators, so InQuad gives 2 + 0 / 3 = 2 and InQuint 2 + 9 / 3
  // = 5.
  const int n = 2 + (static_cast<int>(ease) - static_cast<int>(Ease::InQuad)) / 3;
  return Power(t, n);
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: case Ease::InCubic: case Ease::InQuart: case Ease::InQuint:
      return InPower(ease, t);
    case Ease::OutQuad: case Ease::OutCubic: case Ease::OutQuart: case Ease::OutQuint:
      // An Out enumerator directly follows its In partner, and the InOut one comes two after it.
      return 1 - InPower(static_cast<Ease>(static_cast<int>(ease) - 1), 1 - t);
    case Ease::InOutQuad: case Ease::InOutCubic: case Ease::InOutQuart: case Ease::InOutQuint: {
      const Ease in = static_cast<Ease>(static_cast<int>(ease) - 2);
      return t < 0.5f ? InPower(in, 2 * t) / 2 : 1 - InPower(in, 2 - 2 * t) / 2;
    }
    case Ease::InExpo:
      // Without this case the curve would start at 2^-10, about 0.001, instead of 0.
      return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return InOut([](float x) { return 1 - std::sqrt(1 - x * x); }, t);
    case Ease::InElastic:
      return InElastic(t, s, period > 0 ? period : kEaseElasticPeriod);
    case Ease::OutElastic:
      return OutElastic(t, s, period > 0 ? period : kEaseElasticPeriod);
    case Ease::InOutElastic: {
      // The factor 1.5 applies to the default only, giving 0.45; a period passed in is used
      // unchanged.
      const float p = period > 0 ? period : kEaseElasticPeriod * 1.5f;
      return t < 0.5f ? InElastic(2 * t, s, p) / 2 : OutElastic(2 * t - 1, s, p) / 2 + 0.5f;
    }
    case Ease::InBack:
      // The result is negative while t is below s / (s + 1), about 0.63 for the default overshoot.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack:
      return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1;
    case Ease::InOutBack: {
      const float k = s * 1.525f;
      return t < 0.5f ? (2 * t) * (2 * t) * ((k + 1) * 2 * t - k) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((k + 1) * (t * 2 - 2) + k) + 2) / 2;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // A value outside the enumerators ends up here and behaves like Linear.
  return t;
}

}  // namespace Engine
