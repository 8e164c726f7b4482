/*
 * Parses a time span from left to right with one cursor, `at`, which the two helpers move past
 * what they accept. Parse reads the fields in order, checks their ranges, and only then folds them
 * into a signed count of microseconds.
 */
#include "plimora/backend/TimeSpanText.h"

#include <cstdint>

namespace Plimora::Network {
namespace {

// Reads at least one digit at `at`, at most `maxDigits`; false when there is none.
bool Digits(std::string_view text, std::size_t& at, std::int64_t& value, std::size_t maxDigits = 9) {
  const std::size_t start = at;
  value = 0;
  while (at < text.size() && at - start < maxDigits && text[at] >= '0' && text[at] <= '9')
    value = value * 10 + (text[at++] - '0');
  return at > start;
}

bool Take(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::optional<std::chrono::microseconds> TimeSpanText::Parse(std::string_view text) {
  std::size_t at = 0;
  const bool negative = Take(text, at, '-');
  std::int64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
  if (!Digits(text, at, first, 8)) return std::nullopt;  // days that fit 64 bits of microseconds
  // The first number is days or hours, and the character after it decides: in "1.02:00:00" the dot
  // makes it 1 day and 2 hours, 26 hours in all.
  if (Take(text, at, '.')) {
    days = first;
    if (!Digits(text, at, hours, 2)) return std::nullopt;
  } else {
    hours = first;
  }
  if (!Take(text, at, ':') || !Digits(text, at, minutes, 2)) return std::nullopt;
  if (!Take(text, at, ':') || !Digits(text, at, seconds, 2)) return std::nullopt;
  std::int64_t micros = 0;
  if (Take(text, at, '.')) {
    const std::size_t start = at;
    std::int64_t fraction = 0;
    if (!Digits(text, at, fraction, 7)) return std::nullopt;
    const std::size_t count = at - start;
    micros = fraction;
    // Scales the fraction to six digits: "456" becomes 456000, while the seven digits "1234567"
    // lose the last one and become 123456.
    for (std::size_t i = count; i < 6; ++i) micros *= 10;
    if (count == 7) micros /= 10;
  }
  // Leftover text is refused here, such as an eighth fraction digit, which Digits leaves unread.
  if (at != text.size() || hours >= 24 || minutes >= 60 || seconds >= 60) return std::nullopt;
  const std::int64_t total =
      (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1'000'000 + micros;
  return std::chrono::microseconds(negative ? -total : total);
}

}  // namespace Plimora::Network
