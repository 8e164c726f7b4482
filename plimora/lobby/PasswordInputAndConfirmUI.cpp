/*
 * Checks the pair in a fixed order and stops at the first failure, so one click gives one message
 * or one event.
 */
#include "plimora/lobby/PasswordInputAndConfirmUI.h"

#include "plimora/core/StringDefine.h"

namespace Plimora {

void PasswordInputAndConfirmUI::OnClickConfirmButton() {
  if (!_passwordInput || !_confirmPasswordInput) return;
  if (!_passwordInput->IsRuleMatched()) {
    _passwordInput->SetInfoText(std::string(StringDefine::UNAVAILABLE_PASSWORD));
    return;
  }
  // Read after the rule check, so the text compared and handed on is the one that passed.
  const std::string password = _passwordInput->InputField()->text();
  if (password != _confirmPasswordInput->InputField()->text()) {
    _confirmPasswordInput->SetInfoText(std::string(StringDefine::PASSWORD_NOT_EQUALS));
    return;
  }
  OnConfirmedPassword.Invoke(password);
}

void PasswordInputAndConfirmUI::Clear() {
  if (_passwordInput) _passwordInput->Clear();
  if (_confirmPasswordInput) _confirmPasswordInput->Clear();
}

}  // namespace Plimora
