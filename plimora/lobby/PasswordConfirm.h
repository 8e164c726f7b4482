// PasswordConfirm: two PasswordInput entries, the password and its repetition, and whether the
// first keeps the password rule and both are equal. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/PasswordInput.h"

namespace Plimora {

class PasswordConfirm : public Engine::Behaviour {
 public:
  PasswordConfirm() = default;
  PasswordConfirm(const PasswordConfirm& other) = default;

  Engine::Ref<Plimora::PasswordInput> _passwordInput;
  Engine::Ref<Plimora::PasswordInput> _confirmInput;

  Plimora::PasswordInput* PasswordInput() const { return _passwordInput.get(); }
  Plimora::PasswordInput* ConfirmInput() const { return _confirmInput.get(); }
  std::string Password() const { return _passwordInput ? _passwordInput->Content() : std::string(); }
  // Exact, case included.
  bool EqualsPassword() const { return _confirmInput && Password() == _confirmInput->Content(); }
  bool IsPasswordRuleMatched() const { return Utility::IsPasswordRuleMatched(Password()); }
};

}  // namespace Plimora
