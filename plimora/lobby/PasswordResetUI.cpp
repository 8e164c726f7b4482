/*
 * Leads through a password reset one step at a time: the account id, the phone check, the new
 * password. Accounts of type Phone skip the id step. The steps are started by the events and
 * results of the one before, and the phone number and pin proved in the middle are held until the
 * final request sends them with the password.
 */
#include "plimora/lobby/PasswordResetUI.h"

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/core/StringDefine.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/CommonPopups.h"
#include "plimora/lobby/UserCode.h"

namespace Plimora {
namespace {

void SetActive(Engine::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}

}  // namespace

// Listeners live as long as the page is enabled. They hold it by Ref, so an event that comes after
// its destruction does nothing.
void PasswordResetUI::OnEnable() {
  Engine::Ref<PasswordResetUI> self(this);
  if (_phoneAuthUI)
    phoneHandle_ = _phoneAuthUI->onSuccessAuthEvent.Add([self](const std::string& phoneNo, const std::string& pin) {
      if (self) self->OnSuccessPhoneAuth(phoneNo, pin);
    });
  if (_passwordInputAndConfirmUI)
    passwordHandle_ = _passwordInputAndConfirmUI->OnConfirmedPassword.Add([self](const std::string& password) {
      if (self) self->OnConfirmedPassword(password).Forget();
    });
}

// Without the removal, each reopening would add another pair of listeners and one confirm would
// send several resets.
void PasswordResetUI::OnDisable() {
  if (_phoneAuthUI) _phoneAuthUI->onSuccessAuthEvent.Remove(phoneHandle_);
  if (_passwordInputAndConfirmUI) _passwordInputAndConfirmUI->OnConfirmedPassword.Remove(passwordHandle_);
  phoneHandle_ = passwordHandle_ = 0;
}

// The id step is the input's parent, so whatever sits beside the input is shown and hidden with
// it; an input without a parent stands for itself.
Engine::GameObject* PasswordResetUI::IdStep() const {
  if (!_idInputUI) return nullptr;
  Engine::Transform* parent = _idInputUI->transform()->parent();
  return parent ? parent->gameObject() : _idInputUI->gameObject();
}

void PasswordResetUI::HideSteps() {
  if (Engine::GameObject* step = IdStep()) step->SetActive(false);
  SetActive(_phoneAuthUI.get(), false);
  SetActive(_passwordInputAndConfirmUI.get(), false);
}

void PasswordResetUI::StartPasswordReset(UserAccountTypeCodes userAccountType) {
  // Activated first, so that OnEnable has the listeners in place before a step can raise an event.
  gameObject()->SetActive(true);
  _userAccountType = userAccountType;
  if (userAccountType == UserAccountTypeCodes::Phone)
    StartPhoneStep();
  else
    StartIdStep();
}

void PasswordResetUI::StartIdStep() {
  HideSteps();
  if (_idInputUI) _idInputUI->Clear();
  if (Engine::GameObject* step = IdStep()) step->SetActive(true);
}

Engine::Task<> PasswordResetUI::OnClickedIDConfirmButton() {
  Engine::Ref<PasswordResetUI> self(this);
  const std::string id = _idInputUI && _idInputUI->InputField() ? _idInputUI->InputField()->text() : std::string();
  // Rethrows the error it is handed so that it can reach the catch below, where the cause is still
  // known.
  Network::OnErrorWithException passOn = [](std::exception_ptr error) { std::rethrow_exception(error); };
  // Empty means no usable answer, which is kept apart from a plain "no phone number".
  std::optional<bool> hasPhone;
  std::exception_ptr failure;
  try {
    hasPhone = co_await Network::MiboNetworkManager::Instance().GetAccountPhoneNoYn(id, std::move(passOn));
  } catch (...) {
    // Stored, not handled here, because the handling touches members and must wait for the test of
    // self.
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (failure) {
    OnIdCheckFailed(failure);
  } else if (!hasPhone) {
    CommonPopups::Show(StringDefine::SERVER_TROUBLE);
  } else if (*hasPhone) {
    StartPhoneStep();
  } else if (_idInputUI) {
    // Without a phone number the next step can't prove the owner, so the page stays on the id step
    // and says why.
    _idInputUI->SetInfoText(std::string(StringDefine::ERROR_RESETPASSWORD_NO_HAVE_PHONE_NO));
  }
}

void PasswordResetUI::OnIdCheckFailed(std::exception_ptr failure) {
  // A refused code arrives in either form: in an error status's body, or as a NetworkException
  // from a reply that came back normally; both carry the unknown-id code.
  std::optional<Network::PlimoraDataBase<>> envelope;
  if (Network::PlimoraExceptionExtensions::TryGetPlimoraError(failure, envelope) && envelope->code == kUnknownIdCode &&
      _idInputUI) {
    _idInputUI->SetInfoText(std::string(StringDefine::ERROR_RESETPASSWORD_NO_ID));
    return;
  }
  CommonPopups::Show(StringDefine::SERVER_TROUBLE);
}

void PasswordResetUI::StartPhoneStep() {
  HideSteps();
  // Drops the proof of an earlier attempt, so a number and pin from before can't be sent with a
  // new password.
  _phoneNo.clear();
  _pin.clear();
  if (!_phoneAuthUI) return;
  _phoneAuthUI->Clear();
  _phoneAuthUI->StartPhoneAuthUI(std::string(UserCode::PASSWORD_RESET_CODE), "");
}

void PasswordResetUI::OnSuccessPhoneAuth(const std::string& phoneNo, const std::string& pin) {
  _phoneNo = phoneNo;
  _pin = pin;
  StartPasswordStep();
}

void PasswordResetUI::StartPasswordStep() {
  HideSteps();
  if (!_passwordInputAndConfirmUI) return;
  _passwordInputAndConfirmUI->Clear();
  _passwordInputAndConfirmUI->gameObject()->SetActive(true);
}

// Back leads to the id step where there was one; other account types began with the phone, so the
// page closes.
void PasswordResetUI::OnClickPhoneAuthBackBtn() {
  if (_userAccountType == UserAccountTypeCodes::ID)
    StartIdStep();
  else
    CleanUp();
}

// The password is taken by value because the coroutine outlives the event call that passed it by
// reference.
Engine::Task<> PasswordResetUI::OnConfirmedPassword(std::string password) {
  Engine::Ref<PasswordResetUI> self(this);
  // The id goes along for ID accounts alone; for others it stays empty, even if the input still
  // holds text.
  const std::string id = _userAccountType == UserAccountTypeCodes::ID && _idInputUI && _idInputUI->InputField()
                             ? _idInputUI->InputField()->text()
                             : std::string();
  const bool reset = co_await AuthHelper::ResetPassword(_phoneNo, _pin, id, _userAccountType, std::move(password));
  if (!self) co_return;
  if (!reset) {
    // The page stays open with number and pin kept, so the player can confirm again without
    // another phone check.
    CommonPopups::Show(StringDefine::SERVER_TROUBLE);
    co_return;
  }
  CommonPopups::Show(StringDefine::SUCCESS_CHANGE_PASSWORD);
  CleanUp();
}

// Empties the inputs as well as the stored proof, so nothing typed is left for the next opening.
// Deactivating the page comes last and leads to OnDisable, which removes the listeners.
void PasswordResetUI::CleanUp() {
  if (_idInputUI) _idInputUI->Clear();
  if (_phoneAuthUI) _phoneAuthUI->Clear();
  if (_passwordInputAndConfirmUI) _passwordInputAndConfirmUI->Clear();
  HideSteps();
  _phoneNo.clear();
  _pin.clear();
  gameObject()->SetActive(false);
}

}  // namespace Plimora
