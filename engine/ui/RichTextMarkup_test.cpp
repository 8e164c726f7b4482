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
      // Between <noparse> and its closer everything shows as written.
      {"<noparse><b>x</b></noparse>", Mode::Strict, "<b>x</b>"},
      {"<b>a<noparse></b></noparse>", Mode::Strict, "<b>a</b>"},  // the bold has no closer left
      {"<noparse><b>x</b>", Mode::Strict, "<noparse>x"},          // no closer: an unknown tag
      {"<noparse><b>x", Mode::Lenient, "<b>x"},                   // runs to the end
      {"a</noparse>b", Mode::Strict, "a</noparse>b"},
      {"a</noparse>b", Mode::Lenient, "ab"},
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

TEST(RichTextMarkup, EscapedUserTextShowsAsWrittenInTheStyleAroundIt) {
  const char* texts[] = {
      "plain name",
      "<b>bold</b>",
      "<i>it",
      "</color></size></b></i>",
      "<color=red>red</color> <size=90>big</size>",
      "<color=#FF0000><size=1><b><i>nested</i></b></size></color>",
      "<b><i>crossed</b></i>",
      "<noparse>x</noparse>",
      "a</noparse><b>b",
      "</noparse",
      "</noparse></noparse>",
      "<<b>>",
      "<",
      "안녕 <size=40>하세요",
  };
  for (const char* text : texts) {
    for (Mode mode : {Mode::Strict, Mode::Lenient}) {
      SCOPED_TRACE(std::string(text) + (mode == Mode::Strict ? " strict" : " lenient"));
      const std::string escaped = RichTextMarkup::Escape(text);
      const auto alone = RichTextMarkup::Parse(escaped, mode);
      EXPECT_EQ(alone.plain, text);
      for (const auto& span : alone.spans) EXPECT_EQ(span.style, RichTextMarkup::Style{});
      // Inside the app's own markup the user text neither ends nor adds a style.
      const auto framed = RichTextMarkup::Parse("<b>[" + escaped + "]</b><i>!</i>", mode);
      EXPECT_EQ(framed.plain, "[" + std::string(text) + "]!");
      ASSERT_EQ(framed.spans.size(), 2u);
      EXPECT_TRUE(framed.spans[0].style.bold);
      EXPECT_FALSE(framed.spans[0].style.italic);
      EXPECT_TRUE(framed.spans[1].style.italic);
    }
  }
  EXPECT_EQ(RichTextMarkup::Escape("no tags > here"), "no tags > here");
}

}  // namespace
}  // namespace Engine
