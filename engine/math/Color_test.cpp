/*
 * Checks Color against hand-worked values: conversion to HSV and back, interpolation, products,
 * the linear and gamma curves, and printing. The HSV table is run in both directions from the same
 * rows, so a row states the hue that RGBToHSV must choose as well as the colour it must lead back
 * to.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Hue runs 0..1 round the colour circle. Greys and black have no hue of their own; the table pins
// it to 0.
TEST(Color, HSVBothWays) {
  struct Case {
    Color rgb;
    float h, s, v;
  } cases[] = {{Color::red(), 0, 1, 1},
               {Color::green(), 1.0f / 3, 1, 1},
               {Color::blue(), 2.0f / 3, 1, 1},
               {Color(1, 1, 0), 1.0f / 6, 1, 1},
               {Color::magenta(), 5.0f / 6, 1, 1},
               {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
               {Color::black(), 0, 0, 0},
               // Blue dominant: h = (4 + (0.2 - 0.4) / 0.6) / 6, s = 0.6 / 0.8.
               {Color(0.2f, 0.4f, 0.8f), 0.6111111f, 0.75f, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rgb);
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f);
    EXPECT_NEAR(s, c.s, 1e-6f);
    EXPECT_NEAR(v, c.v, 1e-6f);
    EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << Color::HSVToRGB(c.h, c.s, c.v);
  }
  // Hue 1 is a full turn and meets hue 0 again at red.
  EXPECT_EQ(Color::HSVToRGB(1, 1, 1), Color::red());
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2), Color(2, 2, 2));
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::white());
  // Clamping comes after the conversion: the raw result is (1, 2, 2), which clamps to white.
  // Clamping the value to 1 first would give (0.5, 1, 1).
  EXPECT_EQ(Color::HSVToRGB(0.5f, 0.5f, 2, false), Color(1, 1, 1));
}

TEST(Color, LerpAndArithmetic) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  // Lerp limits t = 2 to 1, whereas LerpUnclamped below doubles the 0.5 channels to 1.
  EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 2), Color::white());
  EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2), Color::white());
  EXPECT_EQ(Color(1, 0.5f, 0.25f) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
  EXPECT_FLOAT_EQ(Color(1, 1, 1).grayscale(), 1.0f);
}

TEST(Color, LinearAndGammaAreInverses) {
  // ((0.5 + 0.055) / 1.055) ^ 2.4
  EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f, 0.5f).linear().r, 0.2140411f, 1e-6f);
  // Alpha is coverage, not light, so the curve leaves it alone.
  EXPECT_FLOAT_EQ(Color(0.5f, 0.5f, 0.5f, 0.5f).linear().a, 0.5f);
  // Dark channels lie on the curve's straight part, a plain division by 12.92.
  EXPECT_NEAR(Color(0.04f, 0, 0).linear().r, 0.04f / 12.92f, 1e-7f);
  const Color c(0.1f, 0.5f, 0.9f, 0.3f);
  EXPECT_EQ(c.linear().gamma(), c);
}

TEST(Color, Prints) { EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)"); }

}  // namespace
}  // namespace Engine
