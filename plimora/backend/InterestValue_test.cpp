/*
 * Checks that the button's kind and count fall back to None and 0 for texts they cannot use, so a
 * caller needs no check of its own before asking.
 */
#include "plimora/backend/InterestValue.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

TEST(InterestValueTest, TheKindIsAListedCodeOrNone) {
  struct Case {
    OptionalText code;
    InterestType type;
  };
  // 6501 and 6510 stand one step outside Heart and Money, so a bound that is off by one shows
  // here.
  const Case cases[] = {{"6502", InterestType::Heart},   {"6509", InterestType::Money},
                        {"6501", InterestType::None},    {"6500", InterestType::None},
                        {"6510", InterestType::None},    {"", InterestType::None},
                        {std::nullopt, InterestType::None}, {"heart", InterestType::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.value_or("(null)"));
    EXPECT_EQ(InterestValue(c.code, "0").interestButtonType(), c.type);
  }
}

TEST(InterestValueTest, TheTotalCountIsItsNumberOrZero) {
  EXPECT_EQ(InterestValue("6502", "12").interestButtonTotalClickCountValue(), 12);
  EXPECT_EQ(InterestValue("6502", "").interestButtonTotalClickCountValue(), 0);
  EXPECT_EQ(InterestValue("6502", std::nullopt).interestButtonTotalClickCountValue(), 0);
}

}  // namespace
}  // namespace Plimora::Network
