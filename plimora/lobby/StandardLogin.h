// StandardLogin: the screen on which a user signs in by hand with an account id and password,
// inside the sign-in panel: one attempt at a time, the server's refusal shown as a fading tip or,
// after too many attempts, as a popup that leads to the password reset; success keeps the automatic
// sign-in choice and tells the sign-in panel. Owned by its GameObject; main thread only.
//
//   login->StartIDLogin(true);
//   signInUI->OnSignInSuccessed.Add([] { EndSignStep(); });
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/lobby/NimbiAnimationController.h"
#include "plimora/lobby/PasswordResetUI.h"
#include "plimora/lobby/SignInUI.h"
#include "plimora/lobby/UserAccountTypeCodes.h"
#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

namespace Plimora {

class StandardLogin : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/Lobby/StandardLogin";
  static constexpr const char* kTooManyAttemptsCode = "10111";
  static constexpr const char* kEmptyIdText = "아이디를 입력해 주세요.";
  static constexpr const char* kIdPlaceholder = "아이디 입력";

  // Set on the template.
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _idInputField;
  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> _passwordInputField;
  Engine::Ref<PasswordResetUI> _passwordResetUI;
  Engine::Ref<Engine::Toggle> _autoSigninToggle;
  Engine::Ref<Engine::CanvasGroup> _failTipGroup;
  Engine::Ref<Engine::Button> _signinButton;
  Engine::Ref<NimbiAnimationController> nimbiAnimationController;
  Engine::Ref<Engine::Text> _nimbiCommentText;

  StandardLogin() = default;
  StandardLogin(const StandardLogin& other) = default;

  std::string id() const;
  std::string password() const;
  UserAccountTypeCodes AccountType() const { return _userAccountTypeCode; }
  Engine::TextGraphic* FailTipText() const { return _failTipText.get(); }

  void StartIDLogin(bool isOn);
  Engine::Task<> OnClickSignin();
  void OnClickedResetPasswordButton();
  void OnBackButtonClicked() { gameObject()->SetActive(false); }
  void ClearFields();
  void SetActiveFailTip(bool value);
  void OnSignInSucceeded();
  void OnSignInFailed(const std::string& code);

  void Awake() override;
  void OnEnable() override { SetActiveFailTip(false); }

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::Routine FailTipRoutine();
  // Outcomes of one attempt that end it quietly; anything else is rethrown.
  void OnAttemptFailed(std::exception_ptr failure);

  Engine::Ref<Engine::TextGraphic> _failTipText;
  Engine::Ref<SignInUI> _signInUI;
  UserAccountTypeCodes _userAccountTypeCode = UserAccountTypeCodes::ID;
};

}  // namespace Plimora
