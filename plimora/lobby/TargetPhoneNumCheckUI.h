// TargetPhoneNumCheckUI: the page of a phone number registration or change where the new number is
// typed, with its title per mode and an info line. A page part; the flow that orders these pages is
// its host's. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "plimora/core/StringDefine.h"
#include "plimora/lobby/PhoneNumPageUIBase.h"

namespace Plimora {

class TargetPhoneNumCheckUI : public PhoneNumPageUIBase {
 public:
  TargetPhoneNumCheckUI() = default;
  TargetPhoneNumCheckUI(const TargetPhoneNumCheckUI& other) = default;

  std::string Text() const {
    return _inputUI && _inputUI->InputField() ? _inputUI->InputField()->text() : std::string();
  }
  void RegistPhoneMode() { SetTitle(StringDefine::UI_INPUT_REGIST_PHONE_NUMBER_TITLE); }
  void ChangePhoneMode() { SetTitle(StringDefine::UI_INPUT_CHANGE_PHONE_NUMBER_TITLE); }
  void SetInfoText(const std::string& message) {
    if (_inputUI) _inputUI->SetInfoText(message);
  }
};

}  // namespace Plimora
