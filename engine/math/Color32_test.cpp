/*
 * Pins how channel values become bytes: conversion from Color clamps and rounds, while blending
 * two Color32 values cuts the fraction off.
 */
#include "engine/math/Color32.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Color32, ConvertsFromColorClampedAndRoundedHalfToEven) {
  struct Case {
    Color in;
    Color32 out;
  } cases[] = {{Color(0.5f, 0.25f, 1, 1), {128, 64, 255, 255}},  // 127.5 -> 128, 63.75 -> 64
               {Color(-0.5f, 2, 0.2f, 0), {0, 255, 51, 0}},
               {Color(0.31f, 0.69f, 0.004f, 0.996f), {79, 176, 1, 254}}};  // 79.05, 175.95, 1.02, 253.98
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Color32(c.in), c.out);
  }
  // 128 comes back as 128/255, slightly more than one half.
  const Color back = Color32(255, 0, 51, 128);
  EXPECT_EQ(back, Color(1, 0, 0.2f, 128.0f / 255.0f));
}

TEST(Color32, LerpTruncates) {
  // 127.5 is cut to 127, where conversion from Color would round it to 128.
  EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
  // 10 + 9.9 = 19.9 gives 19, and 20 - 9.9 = 10.1 gives 10.
  EXPECT_EQ(Color32::Lerp({10, 20, 0, 0}, {20, 10, 0, 0}, 0.99f), Color32(19, 10, 0, 0));
  // t is clamped to 1, so the result is the second colour.
  EXPECT_EQ(Color32::Lerp({10, 20, 0, 0}, {20, 10, 0, 0}, 3), Color32(20, 10, 0, 0));
  EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
}

}  // namespace
}  // namespace Engine
