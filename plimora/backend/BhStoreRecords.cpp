/*
 * Turns a purchase's date text and status code into typed values. The date is read by a cursor
 * that the two helpers advance through the text, and anything left over or out of range yields
 * nothing rather than a partial date.
 */
#include "plimora/backend/BhStoreRecords.h"

#include <string_view>

#include "plimora/backend/DecimalText.h"

namespace Plimora::Network {
namespace {

// Exactly `count` digits at `at`, then moves past them.
std::optional<int> Fixed(std::string_view text, std::size_t& at, std::size_t count) {
  // Too little text left is a failure, and the cursor stays put; it moves only after every digit
  // has passed.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return std::nullopt;
    // For "2024" the value grows 2, 20, 202, 2024.
    value = value * 10 + (c - '0');
  }
  at += count;
  return value;
}

// Steps over the character only when it matches, so a failed call can be followed by a try for
// another one.
bool Take(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

std::optional<std::chrono::local_seconds> PurchaseDetail::purchaseDate() const {
  if (!purchaseDatetime) return std::nullopt;
  const std::string_view text = *purchaseDatetime;
  std::size_t at = 0;
  const std::optional<int> year = Fixed(text, at, 4);
  const bool dash1 = Take(text, at, '-');
  const std::optional<int> month = Fixed(text, at, 2);
  const bool dash2 = Take(text, at, '-');
  const std::optional<int> day = Fixed(text, at, 2);
  // The parts are judged together: a failed read leaves the cursor in place, and later reads from
  // there are harmless because one missing part rejects the text. "2024-3-5" fails at the month,
  // where "3-" is not two digits.
  if (!year || !dash1 || !month || !dash2 || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // Digits alone do not make a date; this rejects 2024-02-30 before the conversion to days.
  if (!date.ok()) return std::nullopt;
  std::chrono::local_seconds when = std::chrono::local_days(date);
  // A date without a time means midnight.
  if (at == text.size()) return when;
  if (!Take(text, at, 'T') && !Take(text, at, ' ')) return std::nullopt;
  const std::optional<int> hour = Fixed(text, at, 2);
  const bool colon = Take(text, at, ':');
  const std::optional<int> minute = Fixed(text, at, 2);
  // Seconds may be left out and then count as 0, but a colon after the minutes makes two digits
  // mandatory, since a failed read replaces the 0 with nothing.
  std::optional<int> second = 0;
  if (Take(text, at, ':')) second = Fixed(text, at, 2);
  // Fractions of a second do not change the day.
  if (Take(text, at, '.'))
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  if (!hour || !colon || !minute || !second || at != text.size() || *hour > 23 || *minute > 59 || *second > 59)
    return std::nullopt;
  return when + std::chrono::hours(*hour) + std::chrono::minutes(*minute) + std::chrono::seconds(*second);
}

BhStorePurchaseType PurchaseDetail::bhStorePurchaseType() const {
  switch (DecimalText::ToInt(purchaseStatusCode)) {
    case 5500: return BhStorePurchaseType::Delete;
    case 5501: return BhStorePurchaseType::Receipt;
    case 5502: return BhStorePurchaseType::Purchase;
    case 5503: return BhStorePurchaseType::Reservation;
    default: return BhStorePurchaseType::NonType;
  }
}

}  // namespace Plimora::Network
