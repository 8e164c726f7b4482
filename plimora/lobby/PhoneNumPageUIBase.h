// PhoneNumPageUIBase: what the three phone-number pages share: a title set per mode and an input
// widget that Clear empties. Use PhoneNumConfirmUI, TargetPhoneNumCheckUI or PhoneNumFinishUI.
// Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

namespace Plimora {

class PhoneNumPageUIBase : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _titleText;
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _inputUI;

  void Clear() {
    if (_inputUI) _inputUI->Clear();
  }

 protected:
  PhoneNumPageUIBase() = default;
  PhoneNumPageUIBase(const PhoneNumPageUIBase& other) = default;

  void SetTitle(std::string_view title) {
    if (_titleText) _titleText->SetText(std::string(title));
  }
};

}  // namespace Plimora
