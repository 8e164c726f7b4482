/*
 * Checks the reader and the number functions against small texts whose results can be worked out
 * by hand. The first test covers the splitting of a single line, the second line breaks, comments
 * and reported places, the third which number texts are accepted. SCOPED_TRACE names the text of a
 * failing case, since the table loops share their assertions.
 */
#include "plimora/space/ObjStatement.h"

#include <gtest/gtest.h>

namespace ZARARezaz {
namespace {

std::vector<std::string> Components(const ObjStatement& s) { return {s.cmps.begin(), s.cmps.end()}; }

TEST(ObjLineReaderTest, LinesSplitAsTheFilesWereWritten) {
  struct Case {
    const char* line;
    std::vector<std::string> cmps;
    const char* data;
  };
  const Case cases[] = {
      {"v 1 2 3", {"v", "1", "2", "3"}, "1 2 3"},
      {"  v  1  2 3\t", {"v", "1", "2", "3"}, " 1  2 3"},  // trimmed; two spaces are one
      {"v 1   2", {"v", "1", "", "2"}, "1   2"},         // three spaces leave an empty component
      {"f 1    2", {"f", "1", "", "2"}, "1    2"},       // four become two: one empty
      {"f 1     2", {"f", "1", "", "", "2"}, "1     2"},  // five become three: two empties
      {"g Left Wing", {"g", "Left", "Wing"}, "Left Wing"},
      {"v\t1 2", {"v\t1", "2"}, "2"},  // tabs separate nothing
      {"usemtl", {"usemtl"}, "usemtl"},
      {"   ", {""}, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ObjLineReader lines(c.line, true);
    ObjStatement s;
    ASSERT_TRUE(lines.Next(s));
    EXPECT_EQ(Components(s), c.cmps);
    EXPECT_EQ(s.data, c.data);
    // A text without a line break holds one statement, so the reader must now be at its end.
    EXPECT_FALSE(lines.Next(s));
  }
}

TEST(ObjLineReaderTest, LineBreaksCommentsAndPlaces) {
  ObjLineReader obj("# c\n\nv 1\r\n\rvt 2\r  # kept\nf 3", true);
  std::vector<std::pair<std::string, int>> seen;
  for (ObjStatement s; obj.Next(s);) seen.emplace_back(std::string(s.keyword()), s.line);
  const std::vector<std::pair<std::string, int>> expected = {{"v", 3}, {"vt", 5}, {"#", 6}, {"f", 7}};
  EXPECT_EQ(seen, expected);

  // Without the comment test an empty line is one empty component.
  ObjLineReader mtl("\n# note\nKd 1 2 3", false);
  ObjStatement s;
  ASSERT_TRUE(mtl.Next(s));
  EXPECT_EQ(s.keyword(), "");
  ASSERT_TRUE(mtl.Next(s));
  EXPECT_EQ(s.keyword(), "#");
  ASSERT_TRUE(mtl.Next(s));
  const Engine::Status failure = s.Fail(s.cmps[2], "bad");
  ASSERT_TRUE(failure.position());
  EXPECT_EQ(*failure.position(), (Engine::SourcePosition{13, 3, 6}));
}

TEST(ObjLineReaderTest, NumbersAllowWhatTheFilesHold) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  // "+-1" is refused because a dropped plus may not be followed by a minus; "1,5" and "1.5x"
  // because characters are left over after the number.
  const Case cases[] = {{"1.5", true, 1.5f},    {"-2", true, -2},       {"+3", true, 3},    {"1E-05", true, 1e-5f},
                        {".25", true, 0.25f},   {"\t4\t", true, 4},     {"", false, 0},     {"+-1", false, 0},
                        {"1,5", false, 0},      {"1.5x", false, 0},     {"--1", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    float value = 0;
    EXPECT_EQ(ParseObjFloat(c.text, value), c.ok);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
  }
  int index = 0;
  EXPECT_TRUE(ParseObjInt("+12", index));
  EXPECT_EQ(index, 12);
  // Integer reading stops at the point, which leaves ".0" over.
  EXPECT_FALSE(ParseObjInt("1.0", index));
  // One more than the largest 32-bit int, so the conversion reports a range error.
  EXPECT_FALSE(ParseObjInt("2147483648", index));
}

}  // namespace
}  // namespace ZARARezaz
