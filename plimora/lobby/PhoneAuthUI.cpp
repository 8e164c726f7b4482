/*
 * Proves a phone number in two stages, with one entry shown at a time. StartPhoneAuthUI comes
 * first because it sets the purpose code that SendCode passes on; an accepted send swaps to the
 * code entry and starts the countdown that Update runs. OnClickPinNumConfirm then checks the code,
 * and the number's registration if asked, hands both to the owner and resets the screen. The
 * requests can outlast the screen, so they hold a Ref to it and test that after each wait.
 */
#include "plimora/lobby/PhoneAuthUI.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;

// The one refusal that reads as expired; ShowPinRefusal shows the others as a wrong code.
constexpr int kCodeExpired = 10117;
constexpr const char* kIntroScene = "MiboIntro";

void SetActive(Engine::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}

// The tutorial flag and the scene change wait in the fade's callback, so both happen behind the
// loading screen.
void ReturnToIntro() {
  LoadingUI::Instance()->FadeIn(Utility::GetSceneBuildIdByName(kIntroScene), [] {
    TutorialManager::Instance()->SetTutorialStarted(false);
    ChangeSceneHelper::CleanupObjectsAndChangeScene(kIntroScene);
  });
}

}  // namespace

PhoneAuthUI::Clock::time_point PhoneAuthUI::Now() { return Engine::WallClock::Now(); }

// Cuts to whole seconds: 125 s reads "02 : 05" and 179.9 s reads "02 : 59". The minutes wrap at
// 60.
std::string PhoneAuthUI::CountdownText(Clock::duration remain) {
  // The last frame before the time-out may land just below zero; it reads as nothing left.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remain).count();
  const long long left = seconds < 0 ? 0 : seconds;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld : %02lld", (left / 60) % 60, left % 60);
  return text;
}

// Submitting a field does the same as pressing its confirm button. Earlier listeners are removed
// first so that one submit does not send twice.
void PhoneAuthUI::Awake() {
  Engine::Ref<PhoneAuthUI> self = this;
  if (_phoneNumInput && _phoneNumInput->InputField()) {
    Engine::InputField* field = _phoneNumInput->InputField();
    field->onSubmit.RemoveAllListeners();
    field->onSubmit.AddListener([self](const std::string&) {
      if (self) self->OnClickPhoneNumConfirm().Forget();
    });
  }
  if (_phonePinInput && _phonePinInput->InputField()) {
    Engine::InputField* field = _phonePinInput->InputField();
    field->onSubmit.RemoveAllListeners();
    field->onSubmit.AddListener([self](const std::string&) {
      if (self) self->OnClickPinNumConfirm().Forget();
    });
  }
}

// Returns to the template's setting. Clear does the same, so SetIgnoreDuplicatePhoneNo takes
// effect only when called after StartPhoneAuthUI.
void PhoneAuthUI::OnEnable() { isCheckDuplicatePinNo = _checkDuplicatePinNo; }

void PhoneAuthUI::Update() {
  // True from the start, so nothing counts down until SendCode has set an end time.
  if (_isTimeOut) return;
  _remainAuthTime = _endAuthTime - Now();
  if (_timerTextUI) _timerTextUI->SetText(CountdownText(_remainAuthTime));
  // Exactly zero is still in time; the code expires on the first frame below it.
  if (_remainAuthTime >= Clock::duration::zero()) return;
  _isTimeOut = true;
  if (!_phonePinInput) return;
  _phonePinInput->SetInfoContent(std::string(StringDefine::PHONE_PIN_EXPIRED));
  // Locked rather than just disabled, because typing would enable the button again.
  _phonePinInput->LockConfirmBtnInteractable(false);
}

void PhoneAuthUI::StartPhoneAuthUI(std::string smsSendCode, std::string phoneNum) {
  // Clear makes the number field editable again, so it has to run before a given number is filled
  // in and fixed below.
  Clear();
  gameObject()->SetActive(true);
  ShowPhoneEntry(true);
  _smsSendTypeCode = std::move(smsSendCode);
  if (phoneNum.empty() || !_phoneNumInput) return;
  _phoneNumInput->SetText(phoneNum);
  if (_phoneNumInput->InputField()) _phoneNumInput->InputField()->SetInteractable(false);
}

void PhoneAuthUI::Clear() {
  if (_phoneNumInput) _phoneNumInput->Clear();
  if (_phonePinInput) _phonePinInput->Clear();
  if (_phoneNumInput && _phoneNumInput->InputField()) _phoneNumInput->InputField()->SetInteractable(true);
  isCheckDuplicatePinNo = _checkDuplicatePinNo;
}

// Also serves the back button, so ending here does not mean that the proof succeeded; the owner
// learns that from onSuccessAuthEvent.
void PhoneAuthUI::FinishPhoneAuthUI() {
  Clear();
  _smsSendTypeCode.clear();
  ShowPhoneEntry(true);
  gameObject()->SetActive(false);
}

void PhoneAuthUI::ShowPhoneEntry(bool phone) {
  SetActive(_phoneNumInput.get(), phone);
  SetActive(_phonePinInput.get(), !phone);
}

Engine::Task<> PhoneAuthUI::OnClickPhoneNumConfirm() {
  // By the entry's own rule the button comes back as soon as the number is edited.
  if (_phoneNumInput && _phoneNumInput->ConfirmBtn()) _phoneNumInput->ConfirmBtn()->SetInteractable(false);
  return SendCode();
}

Engine::Task<> PhoneAuthUI::OnClickResentPhoneAuth() { return SendCode(); }

// Shared by the first send and the resend. A refusal leaves the shown entry and any running
// countdown as they were.
Engine::Task<> PhoneAuthUI::SendCode() {
  Engine::Ref<PhoneAuthUI> self = this;
  Network::OnErrorWithException onError = [self](std::exception_ptr error) {
    if (self) self->ShowServerMessage(error);
  };
  const bool sent =
      co_await MiboNetworkManager::Instance().SendPhoneValidationNo(PhoneNum(), _smsSendTypeCode, std::move(onError));
  if (!self || !sent) co_return;
  showPinInputEvent.Invoke();
  ShowPhoneEntry(false);
  // After a resend this removes the old code and the expiry text and makes the confirm button
  // usable again.
  if (_phonePinInput) _phonePinInput->Clear();
  // 3.0 minutes become 180 s in the clock's own ticks; the explicit cast is needed because the
  // value is a floating-point duration.
  _endAuthTime = Now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::ratio<60>>(AUTH_ALLOW_MIN));
  SetActive(_timerTextUI.get(), true);
  _isTimeOut = false;
}

Engine::Task<> PhoneAuthUI::OnClickPinNumConfirm() {
  Engine::Ref<PhoneAuthUI> self = this;
  // Taken before the first wait, so the code check and the registration check ask about the same
  // number.
  const std::string phoneNo = PhoneNum();
  const std::string pin = _phonePinInput ? _phonePinInput->Text() : std::string();
  Network::OnErrorWithException onRefused = [self](std::exception_ptr error) {
    if (self) self->ShowPinRefusal(error);
  };
  MiboNetworkManager& client = MiboNetworkManager::Instance();
  if (!co_await client.GetPhoneValidationResult(phoneNo, pin, std::move(onRefused)) || !self) co_return;
  if (isCheckDuplicatePinNo) {
    Network::OnErrorWithException onError = [self](std::exception_ptr error) {
      if (self) self->ShowServerMessage(error);
    };
    const std::optional<bool> registered = co_await client.DuplicatePhoneNoYnV2(phoneNo, std::move(onError));
    if (!self) co_return;
    isDuplicatePhoneNo = registered;
    // An empty answer means the request failed. It is neither yes nor no, so the proof stops here
    // and the code entry stays open.
    if (!registered) co_return;
    if (*registered) {
      if (_phonePinInput) _phonePinInput->SetInfoContent(std::string(StringDefine::DUPLICATE_NUM));
      co_return;
    }
  }
  // Must come before FinishPhoneAuthUI, which clears the fields these arguments are read from.
  onSuccessAuthEvent.Invoke(PhoneNum(), _phonePinInput ? _phonePinInput->Text() : std::string());
  FinishPhoneAuthUI();
}

void PhoneAuthUI::ShowServerMessage(std::exception_ptr error) {
  std::optional<Network::PlimoraDataBase<>> envelope;
  // A failure without a readable envelope, such as an HTML error page, shows nothing.
  if (!MiboNetworkManager::TryParseException(error, envelope)) return;
  for (UI::TextInputUI* entry : {_phonePinInput.get(), _phoneNumInput.get()})
    if (entry && entry->gameObject()->activeSelf()) {
      entry->SetInfoContent(envelope->message);
      return;
    }
}

void PhoneAuthUI::ShowPinRefusal(std::exception_ptr error) {
  std::optional<Network::PlimoraDataBase<>> envelope;
  // A failure that cannot be parsed counts as not expired and so reads as a wrong code.
  const bool expired = MiboNetworkManager::TryParseException(error, envelope) && envelope->code == kCodeExpired;
  if (_phonePinInput)
    _phonePinInput->SetInfoContent(std::string(expired ? StringDefine::PHONE_PIN_EXPIRED : StringDefine::PHONE_PIN_INCORRECTED));
}

void PhoneAuthUI::OnClickPinBackBtn() {
  // The number has not been edited, so nothing else would enable the button that the send
  // disabled.
  if (_phoneNumInput && _phoneNumInput->ConfirmBtn()) _phoneNumInput->ConfirmBtn()->SetInteractable(true);
  if (_phonePinInput) _phonePinInput->SetText("");
  ShowPhoneEntry(true);
}

void PhoneAuthUI::OnClickCloseBtn() {
  using namespace UI;
  // Leaving hangs on the confirm button alone; opening the popup changes nothing on this screen.
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                setContent(std::string(StringDefine::IS_GOTO_INTRO)) | showCancelButton() |
                                addConfirmButtonClicked([] { ReturnToIntro(); });
  if (!popup) {
    Engine::Debug::LogError("[PhoneAuthUI] no common popup to ask for the return");
    return;
  }
  popup->Show();
}

}  // namespace Plimora
