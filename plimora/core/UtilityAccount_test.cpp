/*
 * Runs a table of inputs through the mask, which also covers the phone check because rejected
 * input comes back unchanged.
 */
#include "plimora/core/UtilityAccount.h"

#include <gtest/gtest.h>

namespace Plimora {
namespace {

TEST(UtilityAccountTest, OnlyElevenDigitsOrStarsStartingWith010MaskAs344Groups) {
  struct Case {
    const char* input;
    const char* masked;
  };
  // In "010123**678" the stars sit at the seventh and eighth characters, inside the hidden range,
  // so the result equals that of the plain number.
  const Case cases[] = {{"01012345678", "010-12**-*678"},
                        {"010123**678", "010-12**-*678"},  // already masked still counts
                        {"0101234567", "0101234567"},      // ten digits
                        {"01112345678", "01112345678"},    // not 010
                        {"010-1234-5678", "010-1234-5678"},
                        {"0101234567a", "0101234567a"},
                        {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(UtilityAccount::ConvertToPhoneNumHideFormat(c.input), c.masked);
  }
}

}  // namespace
}  // namespace Plimora
