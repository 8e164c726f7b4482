// TeamScheduleAddUI: the team calendar's add panel: the day as "{0}년 {1}월 {2}일" and the event's
// text. Confirming hands the day as "2024-05-07" and the text as typed to the calendar's action and
// closes; the close button only closes. A child panel of the calendar; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Plimora {

class TeamScheduleAddUI : public Engine::Behaviour {
 public:
  using ConfirmAction = std::function<void(const std::string& date, const std::string& eventName)>;

  // ---- set on the template ----
  Engine::Ref<Engine::InputField> _scheduleContent;
  Engine::Ref<Engine::Text> _dayText;

  TeamScheduleAddUI() = default;
  TeamScheduleAddUI(const TeamScheduleAddUI& other) = default;

  const Engine::LocalDateTime& TargetDate() const { return _targetDate; }

  void Show(const Engine::LocalDateTime& date, const std::string& scheduleContent,
            ConfirmAction onClickConfirmBtnAction);
  void Hide() { gameObject()->SetActive(false); }
  void OnClickAddSchedule();
  void OnClickCloseBtn() { Hide(); }

 private:
  Engine::LocalDateTime _targetDate;
  ConfirmAction _onClickConfirmBtnAction;
};

}  // namespace Plimora
