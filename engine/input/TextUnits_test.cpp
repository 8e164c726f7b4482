/*
 * Checks lengths and cuts in UTF-16 units, then decoding, encoding back and the replacement of
 * malformed bytes.
 */
#include "engine/input/TextUnits.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(TextUnits, CountsAndCutsInUtf16Units) {
  struct Case {
    const char* text;
    int units;
    int cut;
    const char* prefix;
  } cases[] = {
      {"abc", 3, 2, "ab"},
      {"안녕하세요", 5, 2, "안녕"},
      {"a😀b", 4, 2, "a"},  // the emoji takes two units and is not split
      {"a😀b", 4, 3, "a😀"},
      {"", 0, 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextUnits::Utf16Length(c.text), c.units);
    EXPECT_EQ(TextUnits::TruncateUtf16(c.text, c.cut), c.prefix);
  }
}

TEST(TextUnits, DecodeRoundTripsAndReplacesBadBytes) {
  const std::string text = "가a😀";
  EXPECT_EQ(TextUnits::Decode(text), (std::vector<char32_t>{0xAC00, 'a', 0x1F600}));
  EXPECT_EQ(TextUnits::Encode(TextUnits::Decode(text)), text);
  // 0xE0 announces three bytes but only two are there, so it is replaced alone; 0x80 cannot lead a
  // sequence and is replaced as well.
  EXPECT_EQ(TextUnits::Decode("\xE0\x80"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace Engine
