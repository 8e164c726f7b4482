// TeamScheduleCalendarUI: the team calendar of the campus canvas, in least form: it opens for a team
// code, which it keeps; the month's team events come with the team schedules' own work. Part of the
// campus canvas; owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Plimora {

class TeamScheduleCalendarUI : public Engine::Behaviour {
 public:
  TeamScheduleCalendarUI() = default;
  TeamScheduleCalendarUI(const TeamScheduleCalendarUI& other) = default;

  const std::string& TeamCode() const { return _teamCode; }
  void Show(const std::string& teamCode) {
    _teamCode = teamCode;
    gameObject()->SetActive(true);
  }
  void Hide() { gameObject()->SetActive(false); }

 private:
  std::string _teamCode;
};

}  // namespace Plimora
