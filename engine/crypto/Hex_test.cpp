/*
 * Checks Hex in both directions, including mixed case and empty text, and the offset given for bad
 * text.
 */
#include "engine/crypto/Hex.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Hex, EncodesLowerCaseAndDecodesEitherCase) {
  Bytes bytes{0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(Hex::Encode(bytes), "000fa0ff");
  EXPECT_EQ(Hex::Decode("000FA0fF").value(), bytes);
  EXPECT_TRUE(Hex::Decode("").value().empty());
}

TEST(Hex, RejectsOddLengthAndNonDigits) {
  // For "abc" the offset is the length, 3, because the odd size is rejected before any digit is
  // read.
  struct Case {
    const char* text;
    std::size_t offset;
  } cases[] = {{"abc", 3}, {"0g", 1}, {"a 00", 1}, {"x0", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Result<Bytes> bytes = Hex::Decode(c.text);
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.status().code(), StatusCode::Malformed);
    EXPECT_EQ(bytes.status().position()->offset, c.offset);
  }
}

}  // namespace
}  // namespace Engine
