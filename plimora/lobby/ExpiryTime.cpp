/*
 * Reads a date-time text from left to right with one shared cursor and turns it into a UTC
 * instant. The helpers return false at the first mismatch, which ends the parse with no value. The
 * fields are taken first, then the optional fraction and zone, and the zone step accepts nothing
 * but the end of the text after it. Ranges and the calendar date are checked before the
 * arithmetic, which adds the time to the day and subtracts the zone offset.
 */
#include "plimora/lobby/ExpiryTime.h"

#include <cstdint>

namespace Plimora {
namespace {

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, int count, int& value) {
  // The length is checked before any character is read, and the cursor moves only on success. On
  // failure `value` may already be changed, so a caller must not use it.
  if (pos + count > text.size()) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// The zone suffix as minutes east of UTC; none when the text has no zone.
bool ZoneMinutes(std::string_view text, std::size_t& pos, std::optional<int>& minutes) {
  // Leaves `minutes` empty rather than 0, so the caller can tell a missing zone from an explicit
  // "Z".
  if (pos == text.size()) return true;
  if (text[pos] == 'Z' || text[pos] == 'z') {
    minutes = 0;
    return ++pos == text.size();
  }
  if (text[pos] != '+' && text[pos] != '-') return false;
  const int sign = text[pos++] == '-' ? -1 : 1;
  int hours = 0, mins = 0;
  if (!Digits(text, pos, 2, hours)) return false;
  // The colon is optional: "+05:30" and "+0530" both give 330 minutes, and "-05:00" gives -300.
  if (pos < text.size() && text[pos] == ':') ++pos;
  if (!Digits(text, pos, 2, mins) || hours > 14 || mins > 59) return false;
  minutes = sign * (hours * 60 + mins);
  // Anything left after the zone makes the whole text invalid.
  return pos == text.size();
}

}  // namespace

std::optional<ExpiryTime::TimePoint> ExpiryTime::Parse(std::string_view text) {
  std::size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !Digits(text, pos, 2, day))
    return std::nullopt;
  if (pos >= text.size() || (text[pos] != 'T' && text[pos] != ' ')) return std::nullopt;
  ++pos;
  if (!Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute) ||
      !Expect(text, pos, ':') || !Digits(text, pos, 2, second))
    return std::nullopt;
  std::chrono::nanoseconds fraction{0};
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    // Nanoseconds worth of the first fraction digit. For ".250" the loop adds 200,000,000,
    // 50,000,000 and 0, which is 250 ms. After nine digits the scale is 0, so further digits are
    // consumed but add nothing.
    std::int64_t scale = 100'000'000;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      fraction += std::chrono::nanoseconds((text[pos] - '0') * scale);
      scale /= 10;
      ++pos;
    }
    if (pos == start) return std::nullopt;
  }
  std::optional<int> zone;
  if (!ZoneMinutes(text, pos, zone)) return std::nullopt;
  // Digits cannot yield a negative number, so upper bounds are enough.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                         std::chrono::day(unsigned(day))};
  // Without this check Feb 30, 2026 would roll over to March 2 in the conversion to days.
  if (!date.ok()) return std::nullopt;
  const std::chrono::sys_days days(date);
  const std::chrono::minutes offset(zone.value_or(kServerUtcOffsetHours * 60));
  TimePoint local = days + std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
  // Local time is UTC plus the offset, so the offset is subtracted: 09:00 without a zone loses 540
  // minutes and becomes 00:00 UTC. The cast cuts off what is finer than the clock's tick.
  return std::chrono::time_point_cast<Clock::duration>(local + fraction - offset);
}

}  // namespace Plimora
