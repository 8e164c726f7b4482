/*
 * Checks the query and form encodings side by side from tables: first that escaping gives the
 * expected text and unescaping restores the input, then how malformed escapes are treated.
 */
#include "engine/net/UrlEncoding.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(UrlEncodingTest, EscapesEveryByteButUnreservedOnes) {
  struct Case {
    // A std::string rather than a pointer, because one case holds a NUL byte and needs its
    // explicit length of 5.
    std::string text;
    const char* query;
    const char* form;
  } cases[] = {
      {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b", "a+b"},
      {"a+b&c=d%e/f?g#h", "a%2Bb%26c%3Dd%25e%2Ff%3Fg%23h", "a%2Bb%26c%3Dd%25e%2Ff%3Fg%23h"},
      {"홍길동", "%ED%99%8D%EA%B8%B8%EB%8F%99", "%ED%99%8D%EA%B8%B8%EB%8F%99"},
      {"line\r\nbreak", "line%0D%0Abreak", "line%0D%0Abreak"},
      {std::string("nul\0x", 5), "nul%00x", "nul%00x"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UrlEncoding::EscapeQueryValue(c.text), c.query);
    EXPECT_EQ(UrlEncoding::EscapeFormValue(c.text), c.form);
    EXPECT_EQ(UrlEncoding::UnescapeQueryValue(c.query), c.text);
    EXPECT_EQ(UrlEncoding::UnescapeFormValue(c.form), c.text);
  }
}

// Broken escapes survive in both kinds. In "a+b%2b" the literal "+" turns into a space only for
// the form kind, while the escaped one stays a plus in both.
TEST(UrlEncodingTest, UnescapingLeavesWhatIsNotAnEscapeAsItIs) {
  struct Case {
    const char* text;
    const char* query;
    const char* form;
  } cases[] = {
      {"100%", "100%", "100%"},
      {"%4", "%4", "%4"},
      {"%zz%4g", "%zz%4g", "%zz%4g"},
      {"a+b%2b", "a+b+", "a b+"},
      {"%2e%2E", "..", ".."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UrlEncoding::UnescapeQueryValue(c.text), c.query);
    EXPECT_EQ(UrlEncoding::UnescapeFormValue(c.text), c.form);
  }
}

}  // namespace
}  // namespace Engine
