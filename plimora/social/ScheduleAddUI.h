// ScheduleAddUI: the family calendar's add panel: the day, the event name and its kind (default,
// birthday, anniversary as three highlight buttons). Adding sends the event, closes at once and, once
// the backend has it, hands the month's fresh events to OnSuccessAddSchedule. A child panel of the
// calendar, only shown and hidden; main thread only.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/backend/NetworkManagerResults.h"
#include "plimora/social/CalendarType.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class ScheduleAddUI : public Engine::Behaviour {
 public:
  // Set on the template; the kinds are 0 default, 1 birthday, 2 anniversary.
  Engine::Ref<Engine::InputField> _scheduleContent;
  Engine::Ref<Engine::Text> _dayText;
  std::array<Engine::Ref<UI::HighlightButton>, 3> _types;

  Engine::Event<const Network::FamilyScheduleResult&> OnSuccessAddSchedule;

  ScheduleAddUI() = default;
  ScheduleAddUI(const ScheduleAddUI& other);

  CalendarType SelectedType() const { return _calendarType; }
  const Engine::LocalDateTime& TargetDate() const { return _targetDate; }

  void StartScheduleAddUI(const Engine::LocalDateTime& date, CalendarType selectedType, const std::string& scheduleContent);
  void Show() { gameObject()->SetActive(true); }
  void SetCalendarType(CalendarType type);
  void OnClickDefaultTypeBtn() { SetCalendarType(CalendarType::Default); }
  void OnClickBirthDayTypeBtn() { SetCalendarType(CalendarType::BirthDay); }
  void OnClickAnniversaryTypeBtn() { SetCalendarType(CalendarType::Anniversary); }
  void OnClickAddSchedule();
  void OnClickCloseBtn() { gameObject()->SetActive(false); }

 private:
  void Highlight(std::size_t chosen);

  CalendarType _calendarType = CalendarType::Default;
  Engine::LocalDateTime _targetDate;
};

}  // namespace Plimora
