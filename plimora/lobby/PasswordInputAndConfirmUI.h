// PasswordInputAndConfirmUI: a password field and its repetition with one confirm step: the rule
// is checked on the first, the repetition against it, and only a pair that passes both is handed on.
// The sign-up and password-reset pages own one each and clear it when they leave the step. Owned by
// its GameObject; main thread only.
//
//   pair->OnConfirmedPassword.Add([](const std::string& password) { Next(password); });
//   confirmButton->onClick.AddListener([pair] { pair->OnClickConfirmButton(); });
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"

namespace Plimora {

class PasswordInputAndConfirmUI : public Engine::Behaviour {
 public:
  PasswordInputAndConfirmUI() = default;
  // Settings only; listeners belong to the original.
  PasswordInputAndConfirmUI(const PasswordInputAndConfirmUI& other)
      : Engine::Behaviour(other),
        _passwordInput(other._passwordInput),
        _confirmPasswordInput(other._confirmPasswordInput) {}

  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> _passwordInput;
  Engine::Ref<UI::PlimoraPasswordInputUI_Rich> _confirmPasswordInput;
  Engine::Event<std::string> OnConfirmedPassword;

  // The rule text on the first field, or the mismatch text on the second, or the event.
  void OnClickConfirmButton();
  void Clear();
};

}  // namespace Plimora
