/*
 * Checks the feedback codes' decimal texts in both directions, and that near misses read back as
 * none.
 */
#include "plimora/social/FeedbackCode.h"

#include <gtest/gtest.h>

namespace Plimora {
namespace {

TEST(FeedbackCodeTest, CodesTravelAsTheirDecimalTextAndOnlyKnownTextsReadBack) {
  EXPECT_EQ(ToText(FeedbackCode::GoodCode), "3801");
  EXPECT_EQ(ToText(FeedbackCode::DeleteCode), "3803");
  EXPECT_EQ(ToText(FeedbackCode::RND_PlaySympathyCode), "4205");
  EXPECT_EQ(ParseFeedbackCode("3802"), FeedbackCode::BadCode);
  EXPECT_EQ(ParseFeedbackCode("4206"), FeedbackCode::RND_PlayDeleteCode);
  // The numbers lie just outside the two code ranges; the other texts are empty or have a
  // character from_chars does not take in base 10.
  for (const char* text : {"", "3800", "3804", "4207", "3801 ", "+3801", "0x3801"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseFeedbackCode(text), std::nullopt);
  }
}

}  // namespace
}  // namespace Plimora
