/*
 * Drives the day side of a month calendar: selecting a day writes its date, resets the panel to
 * the empty view and lets the derived calendar's hooks fill it.
 */
#include "plimora/social/ScheduleCalendarUI.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Plimora {

ScheduleCalendarUI::ScheduleCalendarUI(const ScheduleCalendarUI& other)
    : CalendarUI(other),
      _selectDateText(other._selectDateText),
      _mainAddBtn(other._mainAddBtn),
      _subAddBtn(other._subAddBtn),
      _deleteBtn(other._deleteBtn),
      _contentInfo(other._contentInfo),
      _cellParentRect(other._cellParentRect) {}

// The base calendar starts first, then the entries are loaded through the derived hook.
void ScheduleCalendarUI::Start() {
  CalendarUI::Start();
  LoadScheduleAndAssignToCalendar();
}

void ScheduleCalendarUI::OnSelectDay() {
  if (const WeekElement* day = SelectedDate(); day && _selectDateText) {
    const Engine::LocalDateTime& date = day->Date();
    _selectDateText->SetText(std::to_string(date.year) + "년 " + std::to_string(date.month) + "월 " +
                             std::to_string(date.day) + "일");
  }
  // The empty view comes first, so a hook that finds no entries need do nothing; one that finds
  // some calls ShowExistElementView. In the reverse order the reset would hide their view.
  ShowNotElementView();
  UpdateScheudle();
}

void ScheduleCalendarUI::ShowExistElementView() {
  if (_contentInfo) _contentInfo->SetActive(false);
  if (_mainAddBtn) _mainAddBtn->gameObject()->SetActive(false);
  if (_subAddBtn) _subAddBtn->gameObject()->SetActive(true);
}

void ScheduleCalendarUI::ShowNotElementView() {
  if (_contentInfo) _contentInfo->SetActive(true);
  if (_mainAddBtn) _mainAddBtn->gameObject()->SetActive(true);
  if (_subAddBtn) _subAddBtn->gameObject()->SetActive(false);
}

void ScheduleCalendarUI::Close() { GiveControlsBack(); }

}  // namespace Plimora
