// SignUpTermsUI: the terms page of the sign-up chain: its confirm copies the two advertising
// consents into the enclosing sign-up panel's record, raises the page's event and hides the page.
// Owned by its GameObject inside the sign-up panel; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/lobby/SignUpUI.h"
#include "plimora/lobby/TermsUIBase.h"

namespace Plimora {

class SignUpTermsUI : public TermsUIBase {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/Lobby/SignUpTermsUI";

  // The enclosing panel, found when the page is made.
  Engine::Ref<SignUpUI> _signUpUI;

  SignUpTermsUI() = default;
  SignUpTermsUI(const SignUpTermsUI& other) = default;

  void Awake() override;
  void OnClickConfirmButton() override;
  void ResetPermission() { SelectAllToggle(false); }

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora
