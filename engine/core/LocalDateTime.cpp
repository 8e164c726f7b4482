/*
 * Converts between calendar fields and a millisecond count from 1970-01-01, and does its
 * arithmetic on that count. Plus and DayOfWeek go through SinceEpoch, so fields out of range are
 * carried there, while ToString and DaysInMonth take their values as they stand.
 */
#include "engine/core/LocalDateTime.h"

#include <cstdio>

namespace Engine {

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::sys_days;

milliseconds LocalDateTime::SinceEpoch() const {
  // Months out of range carry into the year; days, hours and the rest through the count.
  const std::chrono::year_month_day first =
      std::chrono::year_month_day{std::chrono::year(year), std::chrono::January, std::chrono::day(1)} +
      std::chrono::months(month - 1);
  // Counting from the first of the month keeps the date valid for any day number: month 14, day 30
  // of 2023 starts at 2024-02-01 and lands on 2024-03-01.
  const days date = sys_days(first).time_since_epoch() + days(day - 1);
  return date + std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second) +
         milliseconds(millisecond);
}

LocalDateTime LocalDateTime::FromSinceEpoch(milliseconds span) {
  // Floor, not truncation, keeps rest from going negative before 1970: -1 ms becomes day -1 with
  // 86399999 ms left, that is 1969-12-31 23:59:59.999.
  const days date = std::chrono::floor<days>(span);
  const std::chrono::year_month_day ymd{sys_days(date)};
  milliseconds rest = span - date;
  LocalDateTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.hour = static_cast<int>(rest / std::chrono::hours(1));
  rest %= std::chrono::hours(1);
  t.minute = static_cast<int>(rest / std::chrono::minutes(1));
  rest %= std::chrono::minutes(1);
  t.second = static_cast<int>(rest / std::chrono::seconds(1));
  t.millisecond = static_cast<int>((rest % std::chrono::seconds(1)).count());
  return t;
}

LocalDateTime LocalDateTime::Plus(milliseconds span) const { return FromSinceEpoch(SinceEpoch() + span); }

int LocalDateTime::DayOfWeek() const {
  const sys_days date{std::chrono::floor<days>(SinceEpoch())};
  return static_cast<int>(std::chrono::weekday(date).c_encoding());
}

int LocalDateTime::DayOfYear() const {
  // For 2024-03-01 the difference is 60 days, which makes it day 61.
  const LocalDateTime first{year, 1, 1};
  return static_cast<int>(std::chrono::floor<days>(Date().SinceEpoch() - first.SinceEpoch()).count()) + 1;
}

std::string LocalDateTime::ToString() const {
  char text[40];
  // Milliseconds are left out, and nothing carries: a minute of 75 prints as 75.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return text;
}

int LocalDateTime::DaysInMonth(int year, int month) {
  // The month must already be 1 to 12. The leap rule comes from the calendar type: February gives
  // 28 for 2023 and 29 for 2024.
  const std::chrono::year_month_day_last last{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                                              std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

}  // namespace Engine
