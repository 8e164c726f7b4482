/*
 * Feeds Parse a table of texts, each paired with its microseconds or with nothing where the text
 * must be refused.
 */
#include "plimora/backend/TimeSpanText.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

using std::chrono::microseconds;

TEST(TimeSpanTextTest, ReadsSpansAndRefusesOtherText) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> micros;
  };
  // The refused rows fail at different steps: "00:02" lacks its seconds, "24:00:00" is read in
  // full but is out of range, and "00:00:05 " leaves a space unread. The row of twenty nines stops
  // after eight digits, where neither '.' nor ':' follows.
  const Case cases[] = {
      {"00:02:05", 125'000'000},
      {"00:01:23.456", 83'456'000},
      {"00:00:00.1234567", 123'456},  // the seventh digit is below a microsecond
      {"1.02:00:00", (26LL * 3600) * 1'000'000},
      {"-00:00:01", -1'000'000},
      {"23:59:59", ((23LL * 60 + 59) * 60 + 59) * 1'000'000},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"00:02", std::nullopt},
      {"24:00:00", std::nullopt},
      {"00:60:00", std::nullopt},
      {"00:00:05.", std::nullopt},
      {"00:00:05 ", std::nullopt},
      {"00:00:05.12345678", std::nullopt},
      {"99999999999999999999:00:00", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<microseconds> span = TimeSpanText::Parse(std::string_view(c.text));
    ASSERT_EQ(span.has_value(), c.micros.has_value());
    if (span) {
      EXPECT_EQ(span->count(), *c.micros);
    }
  }
  // A null OptionalText goes through the other overload, which returns nothing without parsing.
  EXPECT_FALSE(TimeSpanText::Parse(OptionalText()).has_value());
}

}  // namespace
}  // namespace Plimora::Network
