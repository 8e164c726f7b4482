#include "engine/crypto/Utf16Le.h"

#include <gtest/gtest.h>

#include "engine/crypto/Hex.h"

namespace Engine {
namespace {

TEST(Utf16Le, ConvertsKoreanAndAstralTextBothWays) {
  struct Case {
    const char* utf8;
    const char* utf16Hex;
  } cases[] = {
      {"", ""},
      {"A", "4100"},
      {"가", "00ac"},                              // U+AC00
      {"토큰이", "a0d170d074c7"},                  // Hangul syllables
      {"é€", "e900ac20"},                          // two- and three-byte UTF-8
      {"\xf0\x9f\x98\x80", "3dd800de"},            // U+1F600 as a surrogate pair
      {"a\xf4\x8f\xbf\xbfz", "6100ffdbffdf7a00"},  // U+10FFFF, the last scalar value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    Result<Bytes> wide = Utf16Le::FromUtf8(c.utf8);
    ASSERT_TRUE(wide) << wide.status().ToString();
    EXPECT_EQ(Hex::Encode(*wide), c.utf16Hex);
    Result<std::string> back = Utf16Le::ToUtf8(*wide);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, c.utf8);
  }
}

TEST(Utf16Le, ReportsBrokenUtf8AtItsFirstByte) {
  struct Case {
    const char* what;
    std::string utf8;
    std::size_t offset;
  } cases[] = {
      {"lone continuation", "ab\x80", 2},
      {"overlong slash", "\xc0\xaf", 0},
      {"overlong three bytes", "x\xe0\x80\xaf", 1},
      {"encoded surrogate", "\xed\xa0\x80", 0},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", 0},
      {"truncated at the end", "ok\xea\xb0", 2},
      {"truncated by an ASCII byte",
       "\xea"
       "a\xb0",
       0},
      {"invalid lead", "\xff", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<Bytes> wide = Utf16Le::FromUtf8(c.utf8);
    ASSERT_FALSE(wide);
    EXPECT_EQ(wide.status().code(), StatusCode::Malformed);
    EXPECT_EQ(wide.status().position()->offset, c.offset);
  }
}

TEST(Utf16Le, ReportsBrokenUtf16AndCanReplaceInstead) {
  struct Case {
    const char* what;
    const char* hex;
    std::size_t offset;
    const char* lossy;
  } cases[] = {
      {"odd length", "410042", 2, "A\xef\xbf\xbd"},
      {"lone high surrogate at the end", "41003dd8", 2, "A\xef\xbf\xbd"},
      {"high surrogate before a letter", "3dd84100", 0,
       "\xef\xbf\xbd"
       "A"},
      {"lone low surrogate", "00de4100", 0,
       "\xef\xbf\xbd"
       "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = Hex::Decode(c.hex).value();
    Result<std::string> text = Utf16Le::ToUtf8(bytes);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.status().code(), StatusCode::Malformed);
    EXPECT_EQ(text.status().position()->offset, c.offset);
    EXPECT_EQ(Utf16Le::ToUtf8Lossy(bytes), c.lossy);
  }
}

}  // namespace
}  // namespace Engine
