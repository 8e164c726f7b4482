// RERegistRoadEducationUI: the class registration panel: a new school member signs up (SignUp) or a
// signed-in user joins a school (Regist); the panel fills one sign-up record and hands it to the
// caller that started it, never sending it itself. So far the service's start, its record and its
// end; the pages that ask the role, nickname and school come with the education towns' own work and
// end in Complete. A managed panel, owned by its GameObject; main thread only.
//
//   auto* panel = PlimoraUIManager::Instance().RequestGetUI<RERegistRoadEducationUI>(true);
//   panel->StartService(RERegistRoadEducationUI::Modes::SignUp, [](AuthHelper::SignUpInfo info) { ... });
#pragma once

#include <functional>

#include "plimora/lobby/AuthHelper.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class RERegistRoadEducationUI : public UI::PlimoraUIPanelBase {
 public:
  enum class Modes { SignUp = 0, Regist = 1 };
  using CompleteAction = std::function<void(AuthHelper::SignUpInfo)>;

  RERegistRoadEducationUI() = default;
  // The running service belongs to the original.
  RERegistRoadEducationUI(const RERegistRoadEducationUI& other) : UI::PlimoraUIPanelBase(other) {}

  // Starts a new record in the mode; the caller opens the panel first. A service still running is
  // replaced and its caller never hears back.
  void StartService(Modes mode, CompleteAction completeAction);
  // The last page's end: the caller gets the record, once, and the panel closes.
  void Complete();

  Modes Mode() const { return _mode; }
  bool IsRunning() const { return static_cast<bool>(OnRegistComplete); }
  // The record the pages fill.
  AuthHelper::SignUpInfo& SignUpInfo() { return signUpInfo; }

  // A closed panel forgets its caller and record.
  void OnCloseUI() override;

 private:
  Modes _mode = Modes::SignUp;
  CompleteAction OnRegistComplete;
  AuthHelper::SignUpInfo signUpInfo;
};

}  // namespace Plimora
