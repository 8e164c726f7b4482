/*
 * Runs the calendar screen on the whole reservation canvas against a test backend and checks when
 * adding is offered, which days are marked and what closing takes away. The fixture opens the
 * canvas before each test, so calendar() is ready from the first line.
 */
#include "plimora/campus/ReservationCalendarUI.h"

#include <gtest/gtest.h>

#include "plimora/campus/ReservationTesting.h"

namespace Plimora {
namespace {

class ReservationCalendarUITest : public Testing::ReservationTest {
 protected:
  void SetUp() override {
    ReservationTest::SetUp();
    Open();
  }
  // OnSelectDay switches the three buttons together, so a mixed state counts as not offered.
  bool AddingOffered() const {
    return calendar()->_mainAddBtn->interactable() && calendar()->_subAddBtn->interactable() &&
           calendar()->_deleteBtn->interactable();
  }
  WeekElement* Day(int year, int month, int day) const { return calendar()->FindDay({year, month, day}); }
};

// Adding is offered from today on; a day without reservations keeps the empty view.
TEST_F(ReservationCalendarUITest, AddingIsOfferedFromTodayOn) {
  EXPECT_EQ(calendar()->SelectedDate()->Date(), (Engine::LocalDateTime{2026, 12, 10}));
  EXPECT_TRUE(calendar()->_contentInfo->activeSelf());
  EXPECT_TRUE(calendar()->_mainAddBtn->gameObject()->activeSelf());
  // Today is the 10th here, so the 9th and the 10th are the two sides of the limit.
  const struct Case {
    int day;
    bool offered;
  } cases[] = {{9, false}, {1, false}, {10, true}, {11, true}, {31, true}};
  for (const Case& c : cases) {
    calendar()->SelectDay(Day(2026, 12, c.day));
    EXPECT_EQ(AddingOffered(), c.offered) << c.day;
  }
  // The last case left the 31st selected, and that is the date the picker must take over.
  calendar()->OnClickAddScheduleBtn();
  EXPECT_TRUE(picker()->gameObject()->activeSelf());
  EXPECT_EQ(picker()->TargetDate(), (Engine::LocalDateTime{2026, 12, 31}));
}

// A reservation marks its day; the next month is fetched and shows its own marks only.
TEST_F(ReservationCalendarUITest, EachMonthShowsItsOwnReservations) {
  calendar()->SelectDay(Day(2026, 12, 15));
  Book("1", {2}, "December");
  ASSERT_TRUE(Day(2026, 12, 15)->HasEvent());
  EXPECT_FALSE(Day(2026, 12, 14)->HasEvent());
  // December 2026 turns into January 2027, so the year must change as well; the stored month is
  // the text "1" without a leading zero.
  calendar()->OnClickNextMonthBtn();
  ASSERT_TRUE(TickUntil([&] {
    const auto& stored = ZurIduzManager::Instance()->MyMeetingReservationResult();
    return NothingInFlight() && stored && stored->meetingMonth == "1";
  }));
  EXPECT_EQ(backend.LastRequest("MeetingRoom/GetMyMeetingRoomReservation")->Field("meetingYear"), "2027");
  for (const auto& week : calendar()->MonthElements())
    for (const auto& day : week->WeekElements()) EXPECT_FALSE(day->HasEvent()) << day->Date().ToString();
  calendar()->OnClickPrevMonthBtn();
  // The day is checked for null before HasEvent, since the wait also runs while the month is still
  // changing.
  ASSERT_TRUE(TickUntil([&] { return NothingInFlight() && Day(2026, 12, 15) && Day(2026, 12, 15)->HasEvent(); }));
}

// Closing the calendar takes the whole canvas away.
TEST_F(ReservationCalendarUITest, ClosingDestroysTheCanvas) {
  // A Ref tests false once its object is destroyed, and one frame is enough for that to happen.
  Engine::Ref<Engine::GameObject> made(canvas);
  calendar()->OnClickCloseBtn();
  engine.Frames(1);
  EXPECT_FALSE(made);
}

}  // namespace
}  // namespace Plimora
