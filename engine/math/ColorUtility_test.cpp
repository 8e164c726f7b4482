/*
 * Checks html colour texts in both directions: parsing, refusal, writing, and one text taken
 * through both. Parsed colours are compared as Color32 bytes, so the expected values read as
 * 0..255.
 */
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace Engine {
namespace {

// A short form doubles its digits, so the 8 in #F008 means 0x88; a text without alpha comes out
// opaque.
TEST(ColorUtility, ParsesHtmlColours) {
  struct Case {
    const char* text;
    Color32 expected;
  } cases[] = {
      {"#FF0000", {255, 0, 0, 255}},   {"#f00", {255, 0, 0, 255}},       {"#F008", {255, 0, 0, 0x88}},
      {"#00FF0080", {0, 255, 0, 128}}, {"#829FFF", {130, 159, 255, 255}}, {"#aBcDeF", {171, 205, 239, 255}},
      {"red", {255, 0, 0, 255}},       {"RED", {255, 0, 0, 255}},         {"lightblue", {173, 216, 230, 255}},
      {"grey", {128, 128, 128, 255}},  {"Orange", {255, 165, 0, 255}},    {"navy", {0, 0, 128, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color));
    EXPECT_EQ(Color32(color), c.expected);
  }
}

TEST(ColorUtility, RefusesOtherTextsAndKeepsTheColour) {
  const char* bad[] = {"", "#", "FF0000", "#12345", "#1234567", "#GG0000", "# FF0000", "#FF0000 ", "reddish", "re d"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Starts from a known colour so that a refused text which still wrote to it would be caught
    // below.
    Color color = Color::cyan();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color));
    EXPECT_EQ(color, Color::cyan());
  }
}

TEST(ColorUtility, WritesUpperCaseHex) {
  // 0.5 * 255 = 127.5 rounds to 128, hex 80.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  // 2 clamps to FF and -1 to 00, while 0.2 * 255 = 51 is hex 33.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.2f)), "FF0033");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), "336699CC");
  Color parsed;
  ASSERT_TRUE(ColorUtility::TryParseHtmlString("#829FFF", parsed));
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(parsed), "829FFF");
}

}  // namespace
}  // namespace Engine
