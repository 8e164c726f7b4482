/*
 * Checks the month grid, the month buttons and cell selection against a clock fixed at 30 December
 * 2026, 10:00. HookedCalendar counts the selection and creation hooks, and Grid turns the rows
 * into strings so that a whole month can be compared at once. Clicks go through the cells' own
 * buttons, which also covers the wiring from cell to calendar.
 */
#include "plimora/social/CalendarUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/social/CalendarTesting.h"
#include "plimora/social/MonthElement.h"
#include "plimora/social/WeekElement.h"

namespace Plimora {
namespace {

// Counts the hooks a derived calendar gets.
class HookedCalendar : public CalendarUI {
 public:
  HookedCalendar() = default;
  HookedCalendar(const HookedCalendar& other) = default;
  int selects = 0, created = 0;

 protected:
  void OnSelectDay() override { ++selects; }
  void OnFinishCreatDate() override { ++created; }
};

class CalendarUITest : public Testing::CalendarSceneTest<HookedCalendar> {
 protected:
  // Each row's day numbers; "<" marks a previous-month day, "!" today, "[ ]" the selected day.
  std::vector<std::string> Grid() const {
    std::vector<std::string> rows;
    for (const auto& week : calendar->MonthElements()) {
      std::string row;
      for (const auto& day : week->WeekElements()) {
        std::string text = std::to_string(day->Date().day);
        // Greyed-out past days share LastMonthColor with the previous month's days; IsLastDay
        // tells them apart, so only the latter get "<".
        if (day->TextColor() == day->LastMonthColor && !day->IsLastDay()) text = "<" + text;
        if (day->IsToday()) text += "!";
        if (day.get() == calendar->SelectedDate()) text = "[" + text + "]";
        row += (row.empty() ? "" : " ") + text;
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Selects the 1st even in the current month, because the dated overload picks its target after
  // the default selection. Passing false leaves past days open.
  void Month(int year, int month) {
    calendar->AssignToCalendar({year, month, 1}, false);
  }

};

TEST_F(CalendarUITest, WeeksRunMondayToSundayWithThePreviousMonthLeadingIn) {
  // 28 days with no leading cells fill four rows exactly, and the seventh cell of the fourth opens
  // the empty fifth.
  Month(2021, 2);  // starts on a Monday, ends on a Sunday
  EXPECT_EQ(Grid(), (std::vector<std::string>{"[1] 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21",
                                              "22 23 24 25 26 27 28", ""}));
  EXPECT_EQ(calendar->_currentMonthText->text(), "2월");
  // Six leading cells and the 1st fill row one; the other 29 days make four full rows and one
  // cell.
  Month(2026, 11);  // starts on a Sunday
  EXPECT_EQ(Grid(), (std::vector<std::string>{"<26 <27 <28 <29 <30 <31 [1]", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15",
                                              "16 17 18 19 20 21 22", "23 24 25 26 27 28 29", "30"}));
  // The button path has no target date, so the default selection applies and lands on today, not
  // on the 1st.
  calendar->OnClickNextMonthBtn();  // to December, the current month
  EXPECT_EQ(Grid()[0], "<30 1 2 3 4 5 6");
  EXPECT_EQ(Grid()[4], "28 29 [30!] 31") << "today selected in the current month, no day of the next";
}

TEST_F(CalendarUITest, MonthButtonsWrapTheYearAndAnotherMonthSelectsTheFirst) {
  Month(2025, 1);
  calendar->OnClickPrevMonthBtn();
  EXPECT_EQ(calendar->TargetYear(), 2024);
  EXPECT_EQ(calendar->TargetMonth(), 12);
  EXPECT_EQ(calendar->_currentMonthText->text(), "12월");
  EXPECT_EQ(calendar->SelectedDate()->Date().day, 1);
  EXPECT_FALSE(calendar->SelectedDate()->IsToday());
  calendar->OnClickNextMonthBtn();
  // The first click returns from December 2024 to January 2025, the second reaches February.
  calendar->OnClickNextMonthBtn();
  EXPECT_EQ(calendar->TargetYear(), 2025);
  EXPECT_EQ(calendar->TargetMonth(), 2);
  Month(2026, 12);
  calendar->OnClickNextMonthBtn();
  EXPECT_EQ(calendar->TargetYear(), 2027);
  EXPECT_EQ(calendar->TargetMonth(), 1);
  // January 2027 starts on a Friday, so its leading cells are 28 to 31 December. That includes
  // today's date, which must not be marked there.
  for (const std::string& row : Grid()) EXPECT_EQ(row.find('!'), std::string::npos) << "no today in January 2027";
}

TEST_F(CalendarUITest, ClicksSelectOnceAndPastDaysCanBeGreyedOut) {
  calendar->AssignToCalendar({2026, 12, 30}, true);
  EXPECT_EQ(calendar->created, 1);
  // Taken as a baseline, so the checks below count only the hooks that the clicks cause.
  const int selects = calendar->selects;
  WeekElement* today = calendar->SelectedDate();
  ASSERT_TRUE(today->IsToday());
  today->_selfBtn->onClick.Invoke();
  EXPECT_EQ(calendar->selects, selects) << "the selected cell again runs no hook";
  WeekElement* next = calendar->FindDay({2026, 12, 31});
  next->_selfBtn->onClick.Invoke();
  EXPECT_EQ(calendar->selects, selects + 1);
  EXPECT_EQ(calendar->SelectedDate(), next);

  // Midnight of the 29th lies before the fixed 10:00 on the 30th, so this cell was closed by the
  // true passed above.
  WeekElement* past = calendar->FindDay({2026, 12, 29});
  EXPECT_TRUE(past->IsLastDay());
  EXPECT_FALSE(past->_selfBtn->interactable());
  EXPECT_FALSE(today->IsLastDay()) << "today stays open";
  EXPECT_FALSE(next->IsLastDay());
  past->SetEvent();
  EXPECT_FALSE(past->HasEvent()) << "a past day takes no entry mark";
  EXPECT_EQ(past->TextColor(), past->LastMonthColor);

  // Moves the selection off the 31st so that its mark is first seen unselected: _eventImage with
  // white text. Selecting it swaps in _selectHasEventImage and SelectColor, and leaving it swaps
  // back.
  calendar->SelectDay(today);
  next->SetEvent();
  ASSERT_TRUE(next->HasEvent());
  EXPECT_TRUE(next->_eventImage->activeSelf());
  EXPECT_EQ(next->TextColor(), Engine::Color::white());
  next->SetEvent();
  EXPECT_TRUE(next->HasEvent()) << "a second mark changes nothing";
  calendar->SelectDay(next);
  EXPECT_TRUE(next->_selectHasEventImage->activeSelf()) << "selected, with entries";
  EXPECT_FALSE(next->_eventImage->activeSelf());
  EXPECT_EQ(next->TextColor(), next->SelectColor);
  calendar->SelectDay(today);
  EXPECT_FALSE(next->_selectHasEventImage->activeSelf());
  EXPECT_TRUE(next->_eventImage->activeSelf());
}

}  // namespace
}  // namespace Plimora
