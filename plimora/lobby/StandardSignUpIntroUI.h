// StandardSignUpIntroUI: the introduction page of the ID sign-up: its ID button picks the account
// type and moves on like the confirm button. Owned by its GameObject inside the sign-up panel; main
// thread only.
#pragma once

#include "plimora/lobby/SignUpIntroUI.h"
#include "plimora/lobby/UserAccountTypeCodes.h"

namespace Plimora {

class StandardSignUpIntroUI : public SignUpIntroUI {
 public:
  UserAccountTypeCodes UserAccountTypeCode = UserAccountTypeCodes::ID;

  StandardSignUpIntroUI() = default;
  StandardSignUpIntroUI(const StandardSignUpIntroUI& other) = default;

  void OnIDButtonClicked() {
    UserAccountTypeCode = UserAccountTypeCodes::ID;
    confirmButtonEvent.Invoke();
  }
};

}  // namespace Plimora
