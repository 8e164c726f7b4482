/*
 * Fills the add panel for one day, keeps one of three kind buttons highlighted and sends the
 * finished event to the backend. StartScheduleAddUI has to run before adding, since it sets the
 * date that is sent; it does not show the panel itself.
 */
#include "plimora/social/ScheduleAddUI.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "plimora/backend/NetworkManager.h"

namespace Plimora {

// Copies only the template's references: the copy starts with the default kind and date and
// without the listeners of OnSuccessAddSchedule.
ScheduleAddUI::ScheduleAddUI(const ScheduleAddUI& other)
    : Engine::Behaviour(other), _scheduleContent(other._scheduleContent), _dayText(other._dayText), _types(other._types) {}

void ScheduleAddUI::StartScheduleAddUI(const Engine::LocalDateTime& date, CalendarType selectedType,
                                       const std::string& scheduleContent) {
  _targetDate = date;
  if (_dayText)
    _dayText->SetText(std::to_string(date.year) + "년 " + std::to_string(date.month) + "월 " + std::to_string(date.day) + "일");
  SetCalendarType(selectedType);
  if (_scheduleContent) _scheduleContent->SetText(scheduleContent);
}

void ScheduleAddUI::SetCalendarType(CalendarType type) {
  _calendarType = type;
  switch (type) {
    case CalendarType::Anniversary: Highlight(2); break;
    case CalendarType::BirthDay: Highlight(1); break;
    case CalendarType::Default: Highlight(0); break;
  }
}

// Empty slots are skipped, but still count towards the index.
void ScheduleAddUI::Highlight(std::size_t chosen) {
  for (std::size_t i = 0; i < _types.size(); ++i) {
    UI::HighlightButton* button = _types[i].get();
    if (!button) continue;
    if (i == chosen) {
      button->ChangeToHighlight();
    } else {
      button->ChangeToNormalBtn();
    }
  }
}

void ScheduleAddUI::OnClickAddSchedule() {
  char date[16];
  std::snprintf(date, sizeof date, "%d/%02d/%02d", _targetDate.year, _targetDate.month, _targetDate.day);
  // Copied now, so that the reload asks for the month of this event even if the panel is started
  // for another day before the reply.
  const std::string year = std::to_string(_targetDate.year), month = std::to_string(_targetDate.month);
  // If the panel is gone by then, the reload still runs and only the event is skipped.
  Engine::Ref<ScheduleAddUI> self(this);
  Network::NetworkManager::Instance()->CreateFamilySchedule(
      date, _scheduleContent ? _scheduleContent->text() : std::string(),
      std::to_string(static_cast<int>(_calendarType)), [self, year, month] {
        Network::NetworkManager::Instance()->GetFamilySchedule(
            year, month,
            [self](const Network::FamilyScheduleResult& result) {
              if (self) self->OnSuccessAddSchedule.Invoke(result);
            },
            {});
      });
  gameObject()->SetActive(false);
}

}  // namespace Plimora
