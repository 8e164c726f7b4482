// PasswordResetUI: the password reset of the ID sign-in screen: the account id (ID accounts only),
// the proof of the phone number registered with it, and the new password, one step at a time; the
// new password reaches the server with the proven number and code and becomes the stored
// credentials. Owned by its GameObject inside the sign-in screen; main thread only.
//
//   reset->StartPasswordReset(UserAccountTypeCodes::ID);
#pragma once

#include <exception>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/lobby/PasswordInputAndConfirmUI.h"
#include "plimora/lobby/PhoneAuthUI.h"
#include "plimora/lobby/UserAccountTypeCodes.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

namespace Plimora {

class PasswordResetUI : public Engine::Behaviour {
 public:
  static constexpr int kUnknownIdCode = 10101;

  // Set on the template; the id entry's parent object is the id step.
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _idInputUI;
  Engine::Ref<PhoneAuthUI> _phoneAuthUI;
  Engine::Ref<PasswordInputAndConfirmUI> _passwordInputAndConfirmUI;

  PasswordResetUI() = default;
  PasswordResetUI(const PasswordResetUI& other)
      : Engine::Behaviour(other),
        _idInputUI(other._idInputUI),
        _phoneAuthUI(other._phoneAuthUI),
        _passwordInputAndConfirmUI(other._passwordInputAndConfirmUI) {}

  UserAccountTypeCodes AccountType() const { return _userAccountType; }
  const std::string& PhoneNo() const { return _phoneNo; }
  const std::string& Pin() const { return _pin; }

  void StartPasswordReset(UserAccountTypeCodes userAccountType);
  Engine::Task<> OnClickedIDConfirmButton();
  void OnClickedIDBackButton() { CleanUp(); }
  void OnClickPhoneAuthBackBtn();
  void OnClickPasswordBackBtn() { StartPhoneStep(); }
  void OnSuccessPhoneAuth(const std::string& phoneNo, const std::string& pin);
  Engine::Task<> OnConfirmedPassword(std::string password);
  void CleanUp();

  void OnEnable() override;
  void OnDisable() override;

  // The flow's steps under root, which the caller has given this component.
  static void BuildInto(Engine::GameObject& root, PasswordResetUI* reset);

 private:
  Engine::GameObject* IdStep() const;
  void HideSteps();
  void StartIdStep();
  void StartPhoneStep();
  void StartPasswordStep();
  void OnIdCheckFailed(std::exception_ptr failure);

  std::string _phoneNo;
  std::string _pin;
  UserAccountTypeCodes _userAccountType = UserAccountTypeCodes::ID;
  Engine::EventHandle phoneHandle_ = 0;
  Engine::EventHandle passwordHandle_ = 0;
};

}  // namespace Plimora
