/*
 * Reads a date-time from left to right with one shared position. The digit and separator helpers
 * check the bounds and move the position only on a match, and the first mismatch ends the whole
 * parse with nothing. After the date come the time, the fraction and the zone suffix, which must
 * use up the rest of the text. The zone is checked for form but never applied to the time.
 */
#include "plimora/backend/DateTimeText.h"

#include <cctype>
#include <cstddef>

namespace Plimora::Network {
namespace {

// Exactly `count` digits at `at`, moved past them.
bool ReadDateDigits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  at += count;
  return true;
}

bool ReadDateSeparator(std::string_view text, std::size_t& at, char separator) {
  if (at >= text.size() || text[at] != separator) return false;
  ++at;
  return true;
}

// "Z", "+hh:mm", "+hhmm" or the same with "-": the wall clock of the text is what the screens show.
bool IsZoneSuffix(std::string_view rest) {
  if (rest.empty() || rest == "Z") return true;
  if (rest[0] != '+' && rest[0] != '-') return false;
  std::size_t at = 1;
  int hours = 0, minutes = 0;
  if (!ReadDateDigits(rest, at, 2, hours)) return false;
  if (at < rest.size() && rest[at] == ':') ++at;
  return ReadDateDigits(rest, at, 2, minutes) && at == rest.size() && hours < 24 && minutes < 60;
}

}  // namespace

std::optional<Engine::LocalDateTime> DateTimeText::Parse(std::string_view text) {
  Engine::LocalDateTime t;
  std::size_t at = 0;
  if (!ReadDateDigits(text, at, 4, t.year) || !ReadDateSeparator(text, at, '-') ||
      !ReadDateDigits(text, at, 2, t.month) || !ReadDateSeparator(text, at, '-') || !ReadDateDigits(text, at, 2, t.day))
    return std::nullopt;
  // The month is tested first, so DaysInMonth is asked only about months 1 to 12.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > Engine::LocalDateTime::DaysInMonth(t.year, t.month))
    return std::nullopt;
  if (at == text.size()) return t;
  if (text[at] != 'T' && text[at] != ' ') return std::nullopt;
  ++at;
  if (!ReadDateDigits(text, at, 2, t.hour) || !ReadDateSeparator(text, at, ':') ||
      !ReadDateDigits(text, at, 2, t.minute))
    return std::nullopt;
  // Seconds may be missing, but a colon after the minutes makes two digits compulsory.
  if (at < text.size() && text[at] == ':' && (++at, !ReadDateDigits(text, at, 2, t.second))) return std::nullopt;
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  if (at < text.size() && text[at] == '.') {
    ++at;
    std::size_t digits = 0;
    int millis = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      // Digits past the third are stepped over without being added, so ".1234567" gives 123 and a
      // long fraction cannot overflow.
      if (digits < 3) millis = millis * 10 + (text[at] - '0');
      ++digits;
      ++at;
    }
    if (digits == 0) return std::nullopt;
    // Scales a short fraction up to thousandths: ".5" is read as 5, then becomes 50 and 500.
    for (std::size_t i = digits; i < 3; ++i) millis *= 10;
    t.millisecond = millis;
  }
  if (!IsZoneSuffix(text.substr(at))) return std::nullopt;
  return t;
}

}  // namespace Plimora::Network
