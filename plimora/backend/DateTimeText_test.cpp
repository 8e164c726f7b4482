/*
 * Runs the parser over a table of texts, each paired with the date it gives or with nothing.
 */
#include "plimora/backend/DateTimeText.h"

#include <gtest/gtest.h>

namespace Plimora::Network {
namespace {

TEST(DateTimeTextTest, ReadsTheBackendsDatesAndRefusesOtherText) {
  struct Case {
    const char* text;
    std::optional<Engine::LocalDateTime> date;
  };
  // The refused texts each break one rule, such as 29 February outside a leap year, hour 24, a
  // point with no digits after it, a trailing space or a one-digit offset.
  const Case cases[] = {
      {"2026-12-01T09:30:15", Engine::LocalDateTime{2026, 12, 1, 9, 30, 15}},
      {"2026-12-01 09:30:15", Engine::LocalDateTime{2026, 12, 1, 9, 30, 15}},
      {"2026-12-01T09:30", Engine::LocalDateTime{2026, 12, 1, 9, 30}},
      {"2026-12-01T09:30:15.1234567", Engine::LocalDateTime{2026, 12, 1, 9, 30, 15, 123}},
      {"2026-12-01T09:30:15.5Z", Engine::LocalDateTime{2026, 12, 1, 9, 30, 15, 500}},
      {"2026-12-01T09:30:15+09:00", Engine::LocalDateTime{2026, 12, 1, 9, 30, 15}},
      {"2024-02-29", Engine::LocalDateTime{2024, 2, 29}},
      {"", std::nullopt},
      {"not a date", std::nullopt},
      {"2023-02-29T00:00:00", std::nullopt},
      {"2026-13-01T00:00:00", std::nullopt},
      {"2026-12-01T24:00:00", std::nullopt},
      {"2026-12-01T09:30:15.", std::nullopt},
      {"2026-12-01T09:30:15 ", std::nullopt},
      {"2026-12-01X09:30:15", std::nullopt},
      {"2026-12-01T09:30:15+9", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The cast chooses the overload, since a plain character pointer converts to either parameter
    // type.
    EXPECT_EQ(DateTimeText::Parse(std::string_view(c.text)), c.date);
  }
  // A null text takes the other overload and gives nothing.
  EXPECT_FALSE(DateTimeText::Parse(OptionalText()).has_value());
}

}  // namespace
}  // namespace Plimora::Network
