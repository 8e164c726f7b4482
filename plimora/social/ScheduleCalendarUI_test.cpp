/*
 * Checks the order in which a schedule calendar runs its hooks and which day view results. A
 * logging subclass writes a line per hook, and the test compares the log after opening, changing
 * month and selecting a day.
 */
#include "plimora/social/ScheduleCalendarUI.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "plimora/social/CalendarTesting.h"

namespace Plimora {
namespace {

// A schedule calendar whose entries fall on the days of `entryDays` in every month; it logs its
// hooks in the order they run.
class LoggedScheduleCalendar : public ScheduleCalendarUI {
 public:
  LoggedScheduleCalendar() = default;
  LoggedScheduleCalendar(const LoggedScheduleCalendar& other) = default;
  std::set<int> entryDays{3, 30};
  std::vector<std::string> log;

 protected:
  void LoadScheduleAndAssignToCalendar() override {
    log.push_back("load " + std::to_string(_targetYear) + "/" + std::to_string(_targetMonth));
    // This call leads to the marks and the day's list, so "load" has to be logged before it.
    AssignToCalendar();
  }
  void OnFinishCreatDate() override {
    log.push_back("marks");
    // The month check keeps a neighbouring month's day in the grid, such as a 30th shown in
    // January's first week, from being marked.
    for (const auto& week : MonthElements())
      for (const auto& day : week->WeekElements())
        if (entryDays.count(day->Date().day) && day->Date().month == _targetMonth) day->SetEvent();
  }
  void CreateScheduleElements() override {
    // Relies on a selected day, as SelectedDate is used without a null test.
    log.push_back("list " + std::to_string(SelectedDate()->Date().day));
    if (SelectedDate()->HasEvent()) ShowExistElementView();
  }
};

class ScheduleCalendarUITest : public Testing::CalendarSceneTest<LoggedScheduleCalendar> {
 protected:
  void PlaceParts(Engine::RectTransform* root) override {
    calendar->_selectDateText = UI::UIBuild::MakeLabel("SelectDate", root, "", {400, 60});
    calendar->_mainAddBtn = UI::UIBuild::MakeButton("MainAdd", root, "추가", {200, 80});
    calendar->_subAddBtn = UI::UIBuild::MakeButton("SubAdd", root, "+", {80, 80});
    calendar->_contentInfo = UI::UIBuild::MakeLabel("Empty", root, "일정이 없습니다", {400, 60})->gameObject();
  }
  // All three parts must agree, so a view that is only half switched does not count as empty.
  bool EmptyViewShown() const {
    return calendar->_contentInfo->activeSelf() && calendar->_mainAddBtn->gameObject()->activeSelf() &&
           !calendar->_subAddBtn->gameObject()->activeSelf();
  }
};

TEST_F(ScheduleCalendarUITest, OpeningLoadsTheMonthThenMarksSelectsAndListsTheDay) {
  EXPECT_EQ(calendar->log, (std::vector<std::string>{"load 2026/12", "marks", "list 30"}));
  EXPECT_EQ(calendar->_selectDateText->text(), "2026년 12월 30일");
  EXPECT_FALSE(EmptyViewShown()) << "today has entries";

  calendar->log.clear();
  calendar->OnClickNextMonthBtn();
  // January opens on the 1st, which is not in entryDays {3, 30}, so the empty view stays.
  EXPECT_EQ(calendar->log, (std::vector<std::string>{"load 2027/1", "marks", "list 1"})) << "reloaded before the rebuild";
  EXPECT_EQ(calendar->_selectDateText->text(), "2027년 1월 1일");
  EXPECT_TRUE(EmptyViewShown());

  calendar->log.clear();
  calendar->SelectDay(Engine::LocalDateTime{2027, 1, 3});
  // Selecting within the month only lists: no reload and no new marks.
  EXPECT_EQ(calendar->log, (std::vector<std::string>{"list 3"}));
  EXPECT_FALSE(EmptyViewShown());
  calendar->OnClickPrevMonthBtn();
  // Back in December the 30th is selected again, and the year steps back from 2027 as well.
  EXPECT_EQ(calendar->log.back(), "list 30");
  EXPECT_EQ(calendar->TargetYear(), 2026);
}

}  // namespace
}  // namespace Plimora
