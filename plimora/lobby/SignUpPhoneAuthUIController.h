// SignUpPhoneAuthUIController: the explanatory header of a sign-up's phone step: a text that fits
// the account type and, for ID accounts only, a skip button. Owned by its GameObject; main thread
// only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/lobby/UserAccountTypeCodes.h"

namespace Plimora {

class SignUpPhoneAuthUIController : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/Lobby/SignUpPhoneAuthUIController";

  // Set on the template.
  Engine::Ref<Engine::Text> _descText;
  Engine::Ref<Engine::Button> _skipButton;
  Engine::Event<> OnSkipButtonClicked;

  SignUpPhoneAuthUIController() = default;
  SignUpPhoneAuthUIController(const SignUpPhoneAuthUIController& other) = default;

  // Other values change nothing.
  void SetAccountTypeCode(UserAccountTypeCodes type);
  void OnClickSkipButton() { OnSkipButtonClicked.Invoke(); }

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora
