// SignUpUI: the sign-up panel of the lobby's sign step. So far only the sign-up record its pages
// fill (made when the panel becomes active, dropped when it goes); the page chain comes with the
// sign-up flow's own work. Owned by its GameObject under the UI manager's canvas; main thread only.
#pragma once

#include <optional>

#include "plimora/lobby/AuthHelper.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class SignUpUI : public UI::PlimoraUIPanelBase {
 public:
  SignUpUI() = default;
  SignUpUI(const SignUpUI& other) : UI::PlimoraUIPanelBase(other) {}

  // Null while the panel is inactive.
  AuthHelper::SignUpInfo* SignUpInfo() { return signUpInfo ? &*signUpInfo : nullptr; }

  void OnEnable() override {
    signUpInfo.emplace();
    signUpInfo->userAccountTypeCode = "7702";
  }
  void OnDisable() override { signUpInfo.reset(); }

 private:
  std::optional<AuthHelper::SignUpInfo> signUpInfo;
};

}  // namespace Plimora
