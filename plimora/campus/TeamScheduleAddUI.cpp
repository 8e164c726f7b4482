/*
 * Fills the add panel for one day, keeps the caller's action, and on confirming passes it the day
 * and typed text before hiding.
 */
#include "plimora/campus/TeamScheduleAddUI.h"

#include <cstdio>

#include "engine/core/GameObject.h"

namespace Plimora {

void TeamScheduleAddUI::Show(const Engine::LocalDateTime& date, const std::string& scheduleContent,
                             ConfirmAction onClickConfirmBtnAction) {
  _targetDate = date;
  _onClickConfirmBtnAction = std::move(onClickConfirmBtnAction);
  if (_dayText)
    _dayText->SetText(std::to_string(date.year) + "년 " + std::to_string(date.month) + "월 " +
                      std::to_string(date.day) + "일");
  // Prefilling skips the change event, so listeners don't take it for typing.
  if (_scheduleContent) _scheduleContent->SetTextWithoutNotify(scheduleContent);
  gameObject()->SetActive(true);
}

void TeamScheduleAddUI::OnClickAddSchedule() {
  char date[16];
  // Month and day are padded to two digits, so 7 May gives "-05-07" after the year.
  std::snprintf(date, sizeof date, "%d-%02d-%02d", _targetDate.year, _targetDate.month, _targetDate.day);
  const std::string typed = _scheduleContent ? _scheduleContent->text() : std::string();
  if (_onClickConfirmBtnAction) _onClickConfirmBtnAction(date, typed);
  Hide();
}

}  // namespace Plimora
