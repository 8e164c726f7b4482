#include "plimora/education/RERegistRoadEducationUI.h"

#include <utility>

namespace Plimora {

void RERegistRoadEducationUI::StartService(Modes mode, CompleteAction completeAction) {
  OnRegistComplete = std::move(completeAction);
  signUpInfo = {};
  signUpInfo.userAccountTypeCode = "7702";
  _mode = mode;
}

void RERegistRoadEducationUI::Complete() {
  CompleteAction done = std::exchange(OnRegistComplete, {});
  AuthHelper::SignUpInfo record = std::move(signUpInfo);
  CloseUI();
  if (done) done(std::move(record));
}

void RERegistRoadEducationUI::OnCloseUI() {
  OnRegistComplete = {};
  signUpInfo = {};
}

}  // namespace Plimora
