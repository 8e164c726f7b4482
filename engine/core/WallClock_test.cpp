/*
 * Checks the wall clock against set instants and zones, the calendar arithmetic beneath it, and
 * the return to the system clock. Table rows pair a UTC instant and an offset with the local date
 * they must give, chosen around day, month, year and leap-day borders.
 */
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(WallClockTest, LocalDatesFollowTheSetInstantAndZone) {
  TestEngine engine;
  struct Case {
    const char* name;
    LocalDateTime utc;
    seconds offset;
    std::chrono::milliseconds advance;
    LocalDateTime local;  // after the advance
    // Monday is 1 and Friday is 5, as for 2024-07-01 and 2024-03-15 in the rows.
    int dayOfWeek;
  } cases[] = {
      {"east of UTC crosses midnight", {2024, 3, 14, 14, 59, 59}, hours(9), seconds(1), {2024, 3, 15, 0, 0, 0}, 5},
      {"west of UTC is the day before", {2024, 3, 1, 3, 0, 0}, -hours(5), {}, {2024, 2, 29, 22, 0, 0}, 4},
      {"month end of a leap February", {2024, 2, 29, 23, 30, 0}, {}, minutes(30), {2024, 3, 1, 0, 0, 0}, 5},
      {"February of a common year", {2023, 2, 28, 23, 0, 0}, hours(1), {}, {2023, 3, 1, 0, 0, 0}, 3},
      {"year end", {2025, 12, 31, 15, 0, 0}, hours(9), {}, {2026, 1, 1, 0, 0, 0}, 4},
      {"half-hour zone", {2024, 6, 30, 18, 15, 0}, hours(5) + minutes(30), minutes(15), {2024, 7, 1, 0, 0, 0}, 1},
      {"a long advance", {2024, 1, 31, 12, 0, 0}, {}, hours(24 * 30), {2024, 3, 1, 12, 0, 0}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row's fields are taken as UTC. In the first row 14:59:59 plus 9 hours is 23:59:59 local,
    // and the advance of one second tips it into the 15th.
    WallClock::TEST_Set(WallClock::TimePoint(c.utc.SinceEpoch()), c.offset);
    WallClock::TEST_Advance(c.advance);
    EXPECT_EQ(WallClock::LocalNow(), c.local) << WallClock::LocalNow().ToString();
    EXPECT_EQ(WallClock::Today(), c.local.Date());
    EXPECT_EQ(WallClock::LocalNow().DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(WallClock::UtcOffset(), c.offset);
    // The round trip is exact because these instants have no part below a millisecond for ToLocal
    // to floor away.
    EXPECT_EQ(WallClock::FromLocal(c.local), WallClock::Now());
  }
}

TEST(WallClockTest, CalendarArithmeticCarriesOver) {
  struct Case {
    LocalDateTime from;
    std::chrono::milliseconds plus;
    LocalDateTime to;
  } cases[] = {
      {{2024, 1, 31, 23, 59, 59, 999}, std::chrono::milliseconds(1), {2024, 2, 1}},
      {{2024, 3, 1}, -std::chrono::milliseconds(1), {2024, 2, 29, 23, 59, 59, 999}},
      {{1969, 12, 31, 23, 0}, hours(2), {1970, 1, 1, 1, 0}},
      {{2024, 14, 1}, {}, {2025, 2, 1}},   // a month past December
      {{2024, 1, 32}, {}, {2024, 2, 1}},   // a day past the month
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.ToString());
    // The rows that add nothing still go through the conversion, which carries month 14 of 2024
    // into February 2025.
    EXPECT_EQ(c.from.Plus(c.plus), c.to) << c.from.Plus(c.plus).ToString();
  }
  EXPECT_EQ(LocalDateTime::DaysInMonth(2024, 2), 29);
  // 2100 divides by 100 but not by 400, so it is a common year.
  EXPECT_EQ(LocalDateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(LocalDateTime::DaysInMonth(2024, 4), 30);
  EXPECT_EQ((LocalDateTime{2024, 12, 31}.DayOfYear()), 366);
}

TEST(WallClockTest, SetLocalStandsStillAndTheResetGivesTheSystemClockBack) {
  {
    // Scoped, so that this engine is gone before the system clock is checked below.
    TestEngine engine;
    WallClock::TEST_SetLocal({2024, 5, 7, 9, 30}, hours(9));
    // Running frames must not move a set clock.
    engine.Frames(3);
    EXPECT_EQ(WallClock::LocalNow(), (LocalDateTime{2024, 5, 7, 9, 30}));
    // 09:30 less 10 hours falls on the evening before.
    EXPECT_EQ(WallClock::ToLocal(WallClock::Now() - hours(10)), (LocalDateTime{2024, 5, 6, 23, 30}));
  }
  const auto before = std::chrono::system_clock::now();
  const auto now = WallClock::Now();
  EXPECT_GE(now, before);
  // An hour is generous slack for a slow run, yet still catches a clock that is far ahead.
  EXPECT_LT(now - before, hours(1));
  // The system zone's offset is what the C library says of the same instant.
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  EXPECT_EQ(WallClock::ToLocal(now).hour, local.tm_hour);
  EXPECT_EQ(WallClock::ToLocal(now).day, local.tm_mday);
}

}  // namespace
}  // namespace Engine
