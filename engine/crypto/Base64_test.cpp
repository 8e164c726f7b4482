/*
 * Checks Base64 against the RFC's examples, round-trips random data and pins the offset reported
 * for malformed text.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include "engine/crypto/SecureRandom.h"

namespace Engine {
namespace {

// The growing prefixes of "foobar" cover each remainder modulo three, and so each padding form, in
// both directions.
TEST(Base64, MatchesRfc4648BothWays) {
  struct Case {
    const char* plain;
    const char* encoded;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(Base64::Encode(AsBytes(c.plain)), c.encoded);
    Result<Bytes> decoded = Base64::Decode(c.encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(AsText(*decoded), c.plain);
  }
}

TEST(Base64, UsesTheStandardAlphabetForEveryByte) {
  // These 24 bits split into 62, 63, 62, 63, the two values whose letters differ in the URL-safe
  // alphabet.
  Bytes high{0xfb, 0xff, 0xbf};
  EXPECT_EQ(Base64::Encode(high), "+/+/");
  for (std::size_t length = 0; length < 70; ++length) {
    SCOPED_TRACE(length);
    // The data is random, so a failing run may not repeat; the trace names only its length.
    Bytes data = SecureRandom::Generate(length);
    Result<Bytes> back = Base64::Decode(Base64::Encode(data));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, data);
  }
}

TEST(Base64, RejectsBadTextAtTheOffendingByte) {
  struct Case {
    const char* text;
    std::size_t offset;
  } cases[] = {
      {"Zm9", 3},       // not a multiple of 4
      {"Zm9v\n", 5},    // a line break makes the length wrong too
      {"Zm 9", 2},      // whitespace inside
      {"Zm9-", 3},      // URL-safe alphabet
      {"Z=9v", 1},      // padding in the middle
      {"====", 0},      // padding only
      {"Zg==Zm8=", 2},  // padding before the end
      {"Zm9vYmF\xc3", 7},
  };
  // The last row ends in a byte above 0x7f, which must be looked up as unsigned rather than as a
  // negative index.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<Bytes> decoded = Base64::Decode(c.text);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.status().code(), StatusCode::Malformed);
    // The position is optional, so it is asserted before being dereferenced.
    ASSERT_TRUE(decoded.status().position());
    EXPECT_EQ(decoded.status().position()->offset, c.offset);
  }
}

}  // namespace
}  // namespace Engine
