// PhoneAuthUI: proves that the user holds a phone number: the number is sent with a purpose code,
// the backend texts a code, and the code entered within 3 minutes is checked (and, when asked, the
// number against those already registered); success hands number and code to the owner. Owned by
// its GameObject; main thread only.
//
//   auth->onSuccessAuthEvent.Add([](const std::string& phoneNo, const std::string& pin) { Reset(phoneNo, pin); });
//   auth->StartPhoneAuthUI(std::string(UserCode::PASSWORD_RESET_CODE), "");
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/ui/TextInputUI.h"

namespace Plimora {

class PhoneAuthUI : public Engine::Behaviour {
 public:
  using Clock = std::chrono::system_clock;
  static constexpr double AUTH_ALLOW_MIN = 3.0;
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/Lobby/PhoneAuthUI";

  // Set on the template.
  Engine::Ref<UI::TextInputUI> _phoneNumInput;
  Engine::Ref<UI::TextInputUI> _phonePinInput;
  Engine::Ref<Engine::Text> _timerTextUI;
  bool _checkDuplicatePinNo = false;

  bool isCheckDuplicatePinNo = false;
  Clock::time_point _endAuthTime{};
  Clock::duration _remainAuthTime{};
  bool _isTimeOut = true;
  std::optional<bool> isDuplicatePhoneNo;
  std::string _smsSendTypeCode;
  Engine::Event<std::string, std::string> onSuccessAuthEvent;  // phone number, code
  Engine::Event<> showPinInputEvent;

  PhoneAuthUI() = default;
  PhoneAuthUI(const PhoneAuthUI& other) = default;

  std::string PhoneNum() const { return _phoneNumInput ? _phoneNumInput->Text() : std::string(); }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // A given number is filled in and cannot be edited; an empty one leaves the entry free.
  void StartPhoneAuthUI(std::string smsSendCode, std::string phoneNum);
  void Clear();
  void FinishPhoneAuthUI();
  void SetIgnoreDuplicatePhoneNo(bool ignore) { isCheckDuplicatePinNo = !ignore; }

  Engine::Task<> OnClickPhoneNumConfirm();
  Engine::Task<> OnClickResentPhoneAuth();
  Engine::Task<> OnClickPinNumConfirm();
  void OnClickPinBackBtn();
  void OnClickBackBtn() { FinishPhoneAuthUI(); }
  // Asks, then goes back to the start scene with the full clean-up.
  void OnClickCloseBtn();

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 private:
  static Clock::time_point Now();
  static std::string CountdownText(Clock::duration remain);
  Engine::Task<> SendCode();
  // A failed request's envelope message under the entry that is shown.
  void ShowServerMessage(std::exception_ptr error);
  void ShowPinRefusal(std::exception_ptr error);
  void ShowPhoneEntry(bool phone);
};

}  // namespace Plimora
