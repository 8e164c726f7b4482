// PhoneNumConfirmUI: the first page of a phone number registration or change: a title, the button
// caption and, when changing, the current number in its input. A page part; the flow that orders
// these pages is its host's. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "plimora/core/StringDefine.h"
#include "plimora/lobby/PhoneNumPageUIBase.h"

namespace Plimora {

class PhoneNumConfirmUI : public PhoneNumPageUIBase {
 public:
  // Set on the template, beside the title and the input.
  Engine::Ref<Engine::Text> _buttonText;

  PhoneNumConfirmUI() = default;
  PhoneNumConfirmUI(const PhoneNumConfirmUI& other) = default;

  void RegistPhoneMode() {
    SetTexts(StringDefine::UI_REGIST_PHONE_NUMBER_TITLE, StringDefine::BTN_REGIST_PHONE);
    if (_inputUI) _inputUI->gameObject()->SetActive(false);
  }
  void ChangePhoneMode(const std::string& currentPhoneNo) {
    SetTexts(StringDefine::UI_CHANGE_PHONE_NUMBER_TITLE, StringDefine::BTN_CHANGE_PHONE);
    if (!_inputUI) return;
    _inputUI->gameObject()->SetActive(true);
    _inputUI->SetText(currentPhoneNo);
  }

 private:
  void SetTexts(std::string_view title, std::string_view caption) {
    SetTitle(title);
    if (_buttonText) _buttonText->SetText(std::string(caption));
  }
};

}  // namespace Plimora
