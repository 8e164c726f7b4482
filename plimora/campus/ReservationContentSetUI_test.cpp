#include "plimora/campus/ReservationContentSetUI.h"

#include <gtest/gtest.h>

namespace Plimora {
namespace {

// A stored reservation shows its clock, one in the making its date too; the day keeps its zeros.
TEST(ReservationContentSetUI, TimesAndDaysReadAsTheScreenShowsThem) {
  const struct Case {
    const char *time, *shown;
  } clocks[] = {{"2024-05-07T09:30:00", "09:30"},
                {"2024-05-07 09:30:00", "2024-05-07 09:30"},
                {"2024-05-07 PM 2:30:00", "오후 2:30"},
                {"2024-05-07 AM 9:00:00", "오전 9:00"},
                {"", ""}};
  for (const Case& c : clocks) EXPECT_EQ(ReservationContentSetUI::ClockText(c.time), c.shown) << c.time;
  const struct Day {
    const char *date, *shown;
  } days[] = {{"2024/05/07", "2024년 05월 07일"}, {"2024-05-07", "2024년 05월 07일"}, {"2024", "2024"}};
  for (const Day& d : days) EXPECT_EQ(ReservationContentSetUI::DayText(d.date), d.shown) << d.date;
}

}  // namespace
}  // namespace Plimora
