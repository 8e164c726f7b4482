// PhoneNumFinishUI: the last page of a phone number registration or change: its title per mode and
// the registered number. A page part; the flow that orders these pages is its host's. Owned by its
// GameObject; main thread only.
#pragma once

#include <string>

#include "plimora/core/StringDefine.h"
#include "plimora/lobby/PhoneNumPageUIBase.h"

namespace Plimora {

class PhoneNumFinishUI : public PhoneNumPageUIBase {
 public:
  PhoneNumFinishUI() = default;
  PhoneNumFinishUI(const PhoneNumFinishUI& other) = default;

  void RegistPhoneMode() { SetTitle(StringDefine::UI_FINISH_REGIST_PHONE_NUMBER_TITLE); }
  void ChangePhoneMode() { SetTitle(StringDefine::UI_FINISH_CHANGE_PHONE_NUMBER_TITLE); }
  void SetText(const std::string& text) {
    if (_inputUI) _inputUI->SetText(text);
  }
};

}  // namespace Plimora
