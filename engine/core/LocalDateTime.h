// LocalDateTime: a calendar date and clock time as a wall clock shows it, in no particular zone
// (WallClock gives it its zone). Plain value; any thread.
//
//   Engine::LocalDateTime t{2024, 2, 28, 23, 30};
//   t.Plus(std::chrono::hours(1));   // 2024-02-29 00:30:00
#pragma once

#include <chrono>
#include <compare>
#include <string>

namespace Engine {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // 0 Sunday .. 6 Saturday.
  int DayOfWeek() const;
  // 1 for the first of January.
  int DayOfYear() const;
  // The same day at midnight.
  LocalDateTime Date() const { return {year, month, day}; }
  LocalDateTime Plus(std::chrono::milliseconds span) const;
  // Time since 1970-01-01 00:00 on the same wall clock, and back; fields out of range carry over.
  std::chrono::milliseconds SinceEpoch() const;
  static LocalDateTime FromSinceEpoch(std::chrono::milliseconds span);
  // "yyyy-MM-dd HH:mm:ss".
  std::string ToString() const;

  static int DaysInMonth(int year, int month);
  friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace Engine
