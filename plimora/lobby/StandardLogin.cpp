/*
 * Runs one manual sign-in from the button press to its outcome. StartIDLogin opens and empties the
 * form, then OnClickSignin locks the button, awaits AuthHelper::SignInV3 and unlocks the button
 * before any failure is handled. Success closes the screen and then fires the panel's event. A
 * failure that carries a server code goes through OnSignInFailed, which picks the tip or the reset
 * popup, while a bare web request failure shows the tip directly. The tip takes itself down
 * through FailTipRoutine.
 */
#include "plimora/lobby/StandardLogin.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tweens.h"
#include "plimora/backend/NetworkException.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/backend/WebRequestException.h"
#include "plimora/core/StringDefine.h"
#include "plimora/lobby/AuthHelper.h"
#include "plimora/lobby/CommonPopups.h"

namespace Plimora {
namespace {

// Accounts of the classroom sign-up are named after the school and the nickname.
constexpr const char* kClassroomHint =
    "교실 시작하기로\n가입한 아이디는\n학교이름+닉네임 입니다\n<size=32>예: 웬들초등학교님비</size>";
constexpr float kTipFadeSeconds = 0.5f;
constexpr double kTipShownSeconds = 1.0;

std::string TextOf(const Engine::InputFieldBase* field) { return field ? field->text() : std::string(); }

}  // namespace

// A missing entry reads as empty text, which OnClickSignin treats like an id that was not typed.
std::string StandardLogin::id() const { return _idInputField ? TextOf(_idInputField->InputField()) : std::string(); }

std::string StandardLogin::password() const {
  return _passwordInputField ? TextOf(_passwordInputField->InputField()) : std::string();
}

// The template builds the tip inactive, so the search passes true to include inactive children.
void StandardLogin::Awake() {
  if (_failTipGroup) _failTipText = _failTipGroup->GetComponentInChildren<Engine::TextGraphic>(true);
  _signInUI = GetComponentInParent<SignInUI>(true);
}

// Turning the option off returns before anything is touched, so typed text survives. Turning it on
// empties both entries even if the screen is already open, but the mascot moves only when the
// screen was closed.
void StandardLogin::StartIDLogin(bool isOn) {
  if (!isOn) return;
  if (!gameObject()->activeSelf()) {
    gameObject()->SetActive(true);
    if (nimbiAnimationController)
      nimbiAnimationController->SetAnimation(NimbiAnimationController::NimbiPositions::Right, "Nimbi_Ani_02");
  }
  ClearFields();
  _userAccountTypeCode = UserAccountTypeCodes::ID;
  if (Engine::RichInputField* field = _idInputField ? _idInputField->InputField() : nullptr) {
    field->SetContentType(Engine::InputFieldBase::ContentType::Standard);
    if (auto* hint = dynamic_cast<Engine::TextGraphic*>(field->placeholder())) hint->SetText(kIdPlaceholder);
  }
  if (_nimbiCommentText) _nimbiCommentText->SetText(kClassroomHint);
  if (_idInputField) _idInputField->ActivateInputField();
}

Engine::Task<> StandardLogin::OnClickSignin() {
  // The screen can be destroyed while the request runs, so self is tested after the await before
  // any member is used.
  Engine::Ref<StandardLogin> self(this);
  if (_signinButton) _signinButton->SetInteractable(false);
  std::exception_ptr failure;
  if (id().empty()) {
    CommonPopups::Show(kEmptyIdText);
  } else {
    try {
      if (co_await AuthHelper::SignInV3(id(), password(), _userAccountTypeCode) && self) OnSignInSucceeded();
    } catch (...) {
      // Kept rather than handled here, so that the button is unlocked first: OnAttemptFailed may
      // throw again, and the user must still be able to retry.
      failure = std::current_exception();
    }
  }
  if (!self) co_return;
  if (_signinButton) _signinButton->SetInteractable(true);
  if (failure) OnAttemptFailed(failure);
}

// A server code is passed on as text, so 10111 becomes "10111" and matches kTooManyAttemptsCode.
// An exception of another type than WebRequestException leaves this method and ends up in the
// task.
void StandardLogin::OnAttemptFailed(std::exception_ptr failure) {
  std::optional<Network::PlimoraDataBase<>> envelope;
  if (Network::PlimoraExceptionExtensions::TryGetPlimoraError(failure, envelope)) {
    OnSignInFailed(std::to_string(envelope->code));
    return;
  }
  try {
    std::rethrow_exception(failure);
  } catch (const Network::WebRequestException&) {
    SetActiveFailTip(true);
  }
}

void StandardLogin::OnClickedResetPasswordButton() {
  if (_passwordResetUI) _passwordResetUI->StartPasswordReset(_userAccountTypeCode);
}

void StandardLogin::ClearFields() {
  if (_idInputField) _idInputField->SetText("");
  if (_passwordInputField) _passwordInputField->SetText("");
}

void StandardLogin::OnSignInSucceeded() {
  ClearFields();
  SetActiveFailTip(false);
  gameObject()->SetActive(false);
  // Stored before the event fires, so listeners already find the new choice. A missing toggle
  // counts as off.
  AuthHelper::SetShouldAutoAuth(_autoSigninToggle && _autoSigninToggle->isOn());
  if (_signInUI) _signInUI->OnSignInSuccessed.Invoke();
}

void StandardLogin::OnSignInFailed(const std::string& code) {
  if (code != kTooManyAttemptsCode) {
    SetActiveFailTip(true);
    return;
  }
  UI::PlimoraUICommonPopup* popup = CommonPopups::Make(StringDefine::PASSWORD_FAIL_CNT_OVER);
  if (!popup) {
    Engine::Debug::Trace("result를 못 만드는 경우");
    return;
  }
  // The popup may still be open when the screen is gone, so its listener tests the reference
  // first.
  Engine::Ref<StandardLogin> self(this);
  popup->ShowCancelButton();
  popup->AddConfirmButtonClicked([self] {
    if (self) self->OnClickedResetPasswordButton();
  });
  popup->Show();
}

void StandardLogin::SetActiveFailTip(bool value) {
  if (_failTipText) _failTipText->SetText(value ? std::string(StringDefine::SIGNIN_FAIL_TEXT) : std::string());
  if (!_failTipGroup) return;
  _failTipGroup->gameObject()->SetActive(value);
  if (value) StartCoroutine(FailTipRoutine());
}

// One showing lasts 0.5 + 1.0 + 0.5 = 2 seconds. The first wait is 1.5 seconds because the fade-in
// runs during it. The closing call passes false, which starts no further routine.
Engine::Routine StandardLogin::FailTipRoutine() {
  Engine::Ref<Engine::CanvasGroup> group = _failTipGroup;
  group->SetAlpha(0);
  Engine::Tweens::Fade(group.get(), 1, kTipFadeSeconds);
  co_await Engine::WaitForSeconds(kTipFadeSeconds + kTipShownSeconds);
  if (group) Engine::Tweens::Fade(group.get(), 0, kTipFadeSeconds);
  co_await Engine::WaitForSeconds(kTipFadeSeconds);
  SetActiveFailTip(false);
}

}  // namespace Plimora
