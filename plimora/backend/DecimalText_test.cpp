/*
 * Checks which texts read as numbers and how codes are padded when written.
 */
#include "plimora/backend/DecimalText.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

TEST(DecimalTextTest, OnlyPlainDigitsThatFitReadAsNumbers) {
  struct Case {
    OptionalText text;
    std::optional<std::int32_t> value;
  };
  // The largest 32-bit value and the one after it mark the edge of what fits.
  const Case cases[] = {{"0905", 905},         {"12", 12},           {"0", 0},
                        {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"-1", std::nullopt},
                        {"+1", std::nullopt},  {" 1", std::nullopt}, {"1 ", std::nullopt},
                        {"", std::nullopt},    {std::nullopt, std::nullopt}, {"x1", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("(null)"));
    EXPECT_EQ(DecimalText::Parse(c.text), c.value);
    // ToInt is held to the same table, with 0 wherever Parse gives nothing.
    EXPECT_EQ(DecimalText::ToInt(c.text), c.value.value_or(0));
  }
}

TEST(DecimalTextTest, CodesGoOutAsAtLeastFourDigitsWithTheSignFirst) {
  // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit int, so
  // it cannot be negated as one.
  const std::pair<std::int32_t, const char*> cases[] = {
      {791, "0791"}, {2111, "2111"}, {0, "0000"}, {3, "0003"}, {-3, "-0003"}, {12345, "12345"},
      {-2147483647 - 1, "-2147483648"}};
  for (const auto& [code, text] : cases) EXPECT_EQ(DecimalText::FourDigits(code), text) << code;
}

}  // namespace
}  // namespace Plimora::Network
