// SignUI: the sign panel of the lobby's sign step. Its Process passes a signed-in user straight
// through, tries the automatic sign-in when it is on, and otherwise shows the sign-in and sign-up
// buttons until the user has signed in or signed up; the privacy policy opens in the in-app web
// view, and the education edition's class entry signs up through the class registration. While
// the backend client points at the development server the panel shows a mark. A managed panel of
// the lobby scene's canvas, opened and closed by the lobby manager; main thread.
//
//   auto* sign = PlimoraUIManager::Instance().RequestGetUI<SignUI>(true);
//   co_await sign->Process();
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/SignInUI.h"
#include "plimora/lobby/SignUpUI.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class SignUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* kPrivacyPolicyTitle = "개인정보 처리 방침";

  // Set on the template.
  Engine::Ref<Engine::GameObject> signButtonRect;
  Engine::Ref<Engine::GameObject> developServerText;
  Engine::Ref<Engine::GameObject> _enterClassButton;
  Engine::Ref<SignInUI> signInUI;
  Engine::Ref<SignUpUI> signUpUI;

  // Raised when the sign step ends on the panel's screens.
  Engine::Event<> OnEndProcess;

  SignUI() = default;
  // Listeners and the running step belong to the original.
  SignUI(const SignUI& other)
      : UI::PlimoraUIPanelBase(other),
        signButtonRect(other.signButtonRect),
        developServerText(other.developServerText),
        _enterClassButton(other._enterClassButton),
        signInUI(other.signInUI),
        signUpUI(other.signUpUI) {}

  // Completes once a user is signed in.
  Engine::Task<> Process();
  // Unbinds the success events and completes Process.
  void EndProcess();

  void OnSignInButtonClicked();
  void OnSignUpButtonClicked();
  void OnPrivacyPolicyButtonClicked();
  // The education edition's class entry: the class registration in its sign-up mode, whose record
  // then signs the user up; in the lobby it waits for the download gate.
  void OnEnterClassButtonClicked();
  Engine::Task<> SignUpForRoadEducationUI_OnRegistComplete(AuthHelper::SignUpInfo signUpInfo);

  void Awake() override;
  void OnOpenUI() override;
  void OnCloseUI() override;
  void OnDestroy() override;

  // The panel under root: the button row, the development mark and the sign-in and sign-up parts.
  static void BuildInto(Engine::GameObject& root);

 private:
  // The automatic sign-in; false when it is refused or fails.
  static Engine::Task<bool> TryAutoSignIn();
  void StartClassRegistration();
  void ApplyServerEnvironment();
  void Bind();
  void Unbind();

  std::optional<Engine::TaskCompletionSource<>> taskCompletionSource;
  Engine::EventHandle environmentHandle_ = 0;
  Engine::EventHandle signInHandle_ = 0;
  Engine::EventHandle signUpHandle_ = 0;
};

}  // namespace Plimora
