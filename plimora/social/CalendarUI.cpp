/*
 * Lays out one month as week rows of day cells and keeps one of them selected. The month buttons
 * and the dated AssignToCalendar set the target year and month, then the grid is destroyed and
 * rebuilt from them. Each rebuild ends with OnFinishCreatDate and then a selection, which calls
 * OnSelectDay, so a derived calendar can prepare its cells before the first selection reaches it.
 * Show and Hide bracket this by taking the player's controls and giving them back.
 */
#include "plimora/social/CalendarUI.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/WallClock.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/core/Client.h"
#include "plimora/social/MonthElement.h"
#include "plimora/social/WeekElement.h"

namespace Plimora {
namespace {

// The time of day is ignored, so a date taken from the clock still matches its cell.
bool SameCalendarDay(const Engine::LocalDateTime& a, const Engine::LocalDateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

// A copy takes just the template references; rows, selection and target month start at their
// defaults, so it never holds cells of the calendar it was copied from.
CalendarUI::CalendarUI(const CalendarUI& other)
    : Engine::Behaviour(other), _calendarRoot(other._calendarRoot), _currentMonthText(other._currentMonthText) {}

void CalendarUI::Start() {
  const Engine::LocalDateTime now = Engine::WallClock::LocalNow();
  _targetMonth = now.month;
  _targetYear = now.year;
}

// The camera state saved here is the one GiveControlsBack restores, so the two belong in pairs.
// Without a Client the calendar still opens.
void CalendarUI::Show() {
  if (Client* client = Client::GetInstance()) {
    if (PlayerControlUI* controls = client->PlayerControlUI()) controls->OnStopDragging();
    if (CameraController* camera = client->CameraController()) camera->SaveAndChangeState(CameraController::CameraState::None);
  }
  gameObject()->SetActive(true);
}

void CalendarUI::GiveControlsBack() {
  if (Client* client = Client::GetInstance()) {
    if (PlayerControlUI* controls = client->PlayerControlUI()) controls->OnActivateHandle();
    if (CameraController* camera = client->CameraController()) camera->ChangeToSavedState();
  }
}

void CalendarUI::Hide() {
  GiveControlsBack();
  gameObject()->SetActive(false);
}

// Weeks run Monday to Sunday; a month ending on a Sunday leaves an empty last row, as the grid
// always opens a new row after a seventh cell.
void CalendarUI::AssignToCalendar() {
  DestroyDays();
  if (_currentMonthText) _currentMonthText->SetText(std::to_string(_targetMonth) + "월");
  const Engine::LocalDateTime first{_targetYear, _targetMonth, 1};
  const int weekday = first.DayOfWeek();
  // DayOfWeek counts from Sunday as 0, while rows start on Monday: a month starting on Wednesday
  // (3) gets 2 leading cells, one starting on Sunday gets 6.
  const int leading = weekday == 0 ? 6 : weekday - 1;
  const int prevYear = _targetMonth == 1 ? _targetYear - 1 : _targetYear;
  const int prevMonth = _targetMonth == 1 ? 12 : _targetMonth - 1;
  const int prevDays = Engine::LocalDateTime::DaysInMonth(prevYear, prevMonth);
  const Engine::LocalDateTime today = Engine::WallClock::Today();
  const bool thisMonth = today.year == _targetYear && today.month == _targetMonth;

  MonthElement* week = CreateWeek();
  // Without a first row neither hook runs and nothing is selected.
  if (!week) return;
  // For November 2026, leading is 6 and October has 31 days, so k from 1 to 6 gives 26 to 31.
  for (int k = 1; k <= leading; ++k) week->CreateDay({prevYear, prevMonth, prevDays - leading + k}, true);
  WeekElement* todayCell = nullptr;
  WeekElement* firstCell = nullptr;
  auto addDay = [&](int day) {
    WeekElement* cell = week->CreateDay({_targetYear, _targetMonth, day}, false);
    if (!cell) return;
    if (day == 1) firstCell = cell;
    if (thisMonth && day == today.day) {
      cell->SetToday();
      todayCell = cell;
    }
  };
  const int days = Engine::LocalDateTime::DaysInMonth(_targetYear, _targetMonth);
  int day = 1;
  // The first row takes what the leading cells left free: with 6 of them, day 1 alone.
  for (; day <= 7 - leading; ++day) addDay(day);
  week = CreateWeek();
  for (int inRow = 0; day <= days && week; ++day) {
    addDay(day);
    if (++inRow == 7) {
      week = CreateWeek();
      inRow = 0;
    }
  }
  OnFinishCreatDate();
  SelectDay(todayCell ? todayCell : firstCell);
}

void CalendarUI::AssignToCalendar(const Engine::LocalDateTime& targetDate, bool isInAcitveLastDays) {
  _targetMonth = targetDate.month;
  _targetYear = targetDate.year;
  AssignToCalendar();
  // The rebuild has already selected today or the 1st, so a different target date runs OnSelectDay
  // a second time.
  SelectDay(targetDate);
  if (isInAcitveLastDays) InActiveLastDays();
}

// Searches the leading cells too, so a date from the previous month's last days can be found and
// selected.
WeekElement* CalendarUI::FindDay(const Engine::LocalDateTime& date) const {
  for (const Engine::Ref<MonthElement>& week : _monthElements)
    if (week)
      for (const Engine::Ref<WeekElement>& cell : week->WeekElements())
        if (cell && SameCalendarDay(cell->Date(), date)) return cell.get();
  return nullptr;
}

void CalendarUI::InActiveLastDays() {
  // Cell dates stand at midnight, so at 10:00 today's own cell also counts as earlier than now;
  // the IsToday test keeps it open.
  const auto now = Engine::WallClock::LocalNow().SinceEpoch();
  for (const Engine::Ref<MonthElement>& week : _monthElements)
    if (week)
      for (const Engine::Ref<WeekElement>& cell : week->WeekElements())
        if (cell && !cell->IsToday() && cell->Date().SinceEpoch() < now) cell->InActive();
}

// A date without a cell in the shown month selects nothing.
void CalendarUI::SelectDay(WeekElement* cell) {
  // Selecting the current cell again stops here, so OnSelectDay runs once per change.
  if (!cell || cell == _selectedDate.get()) return;
  if (_selectedDate) _selectedDate->UnSelect();
  _selectedDate = cell;
  cell->Select();
  OnSelectDay();
}

void CalendarUI::OnClickNextMonthBtn() {
  // December steps to 13, which wraps to January of the next year; the hook runs after the wrap
  // and sees a valid month.
  if (++_targetMonth > 12) {
    _targetMonth = 1;
    ++_targetYear;
  }
  OnFinishLoadToNextMonth();
}

void CalendarUI::OnClickPrevMonthBtn() {
  if (--_targetMonth < 1) {
    _targetMonth = 12;
    --_targetYear;
  }
  OnFinishLoadToPrevMonth();
}

void CalendarUI::DestroyDays() {
  for (const Engine::Ref<MonthElement>& week : _monthElements)
    if (week) week->Destroy();
  _monthElements.clear();
}

MonthElement* CalendarUI::CreateWeek() {
  const Engine::GameObject* blueprint = Engine::Blueprints::Get(MonthElement::kTemplate);
  Engine::GameObject* made = blueprint && _calendarRoot ? Engine::Instantiate(blueprint, _calendarRoot.get()) : nullptr;
  MonthElement* week = made ? made->GetComponent<MonthElement>() : nullptr;
  if (!week) return nullptr;
  made->SetActive(true);
  week->Init(this);
  // FindDay, InActiveLastDays and DestroyDays reach rows through this list alone, so a row left
  // out would stay on screen after a rebuild.
  _monthElements.emplace_back(week);
  return week;
}

}  // namespace Plimora
