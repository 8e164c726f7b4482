#include "engine/ui/RichTextMarkup.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Mode = RichTextMarkup::Mode;

TEST(RichTextMarkup, StripsTagsThatCount) {
  struct Case {
    const char* text;
    Mode mode;
    const char* plain;
  } cases[] = {
      {"<b>Hi</b> <color=red>you</color>", Mode::Strict, "Hi you"},
      {"<size=30>big</size><i>it</i>", Mode::Strict, "bigit"},
      {"<color=\"#FF000080\">q</color>", Mode::Strict, "q"},
      {"<b>open", Mode::Strict, "<b>open"},                          // unclosed
      {"<b><i>x</b></i>", Mode::Strict, "<b>x</b>"},                 // crossed: only <i> pairs up
      {"<color=nonsense>t</color>", Mode::Strict, "<color=nonsense>t</color>"},
      {"a < b > c <u>d</u>", Mode::Strict, "a < b > c <u>d</u>"},    // not tags of ours
      {"1 <2 <b>3</b>", Mode::Strict, "1 <2 3"},
      {"<b>open", Mode::Lenient, "open"},
      {"x</b>y", Mode::Lenient, "xy"},
      {"<b><i>x</b></i>", Mode::Lenient, "x"},
      {"", Mode::Lenient, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RichTextMarkup::Strip(c.text, c.mode), c.plain);
  }
}

TEST(RichTextMarkup, SpansCarryTheStyleInCodePoints) {
  const auto p = RichTextMarkup::Parse("<b>안녕</b> <color=#00FF00><size=40>ok</size></color>");
  ASSERT_EQ(p.spans.size(), 3u);
  EXPECT_EQ(p.spans[0].begin, 0);
  EXPECT_EQ(p.spans[0].end, 2);
  EXPECT_TRUE(p.spans[0].style.bold);
  EXPECT_FALSE(p.spans[1].style.bold);
  EXPECT_EQ(p.spans[2].begin, 3);
  EXPECT_EQ(p.spans[2].end, 5);
  EXPECT_EQ(p.spans[2].style.size, 40);
  ASSERT_TRUE(p.spans[2].style.color.has_value());
  EXPECT_EQ(*p.spans[2].style.color, Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace Engine
