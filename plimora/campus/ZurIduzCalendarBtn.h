// ZurIduzCalendarBtn: the team-calendar model on a team leader's desk, in least form: the desk shows it
// for the leader's team and hides it otherwise, and the desk bar's calendar button opens the campus
// canvas's team calendar on that team. Owned by its GameObject (the model); main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Plimora {

class ZurIduzCalendarBtn : public Engine::Behaviour {
 public:
  ZurIduzCalendarBtn() = default;
  ZurIduzCalendarBtn(const ZurIduzCalendarBtn& other) = default;

  const std::string& TargetTeamCode() const { return _targetTeamCode; }
  bool IsShown() const { return gameObject()->activeSelf(); }
  void ShowModel(const std::string& targetTeamCode) {
    _targetTeamCode = targetTeamCode;
    gameObject()->SetActive(true);
  }
  void HideModel() {
    _targetTeamCode.clear();
    gameObject()->SetActive(false);
  }
  void OnClickWorkCalendarBtn();

 private:
  std::string _targetTeamCode;
};

}  // namespace Plimora
