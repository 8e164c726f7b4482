// PlimoraPasswordInputUI_Rich: the rich text input widget for passwords: hidden (masked) by default
// and again whenever it is enabled or disabled, with a pair of buttons that show and hide the text,
// the app's password rule, and on iOS the keyboard helper on its own object for Hangul passwords.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputFieldBase.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"
#include "plimora/ui/PlimoraTouchScreenKeyboardHelper.h"

namespace Plimora::UI {

class PlimoraPasswordInputUI_Rich : public PlimoraTextInputUI_Rich {
 public:
  PlimoraPasswordInputUI_Rich() = default;
  // Settings only; listeners and the helper belong to the original.
  PlimoraPasswordInputUI_Rich(const PlimoraPasswordInputUI_Rich& other);

  Engine::Ref<Engine::Button> _realStringViewBtn;  // shown while hidden; shows the text
  Engine::Ref<Engine::Button> _passwordViewBtn;    // shown while visible; hides it again

  bool IsRuleMatched() const;
  void OnClickPasswordViewBtn();   // hidden mode
  void OnClickRealStringViewBtn();  // visible mode
  void ChangeContentType(Engine::InputFieldBase::ContentType contentType);
  PlimoraTouchScreenKeyboardHelper* keyboardHelper() const {
    return _plimoraHangulPasswordTouchScreenKeyboardHelper.get();
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowModeButtons(bool hidden);

  Engine::Ref<PlimoraTouchScreenKeyboardHelper> _plimoraHangulPasswordTouchScreenKeyboardHelper;
  uint64_t passwordViewHandle_ = 0;
  uint64_t realStringViewHandle_ = 0;
};

}  // namespace Plimora::UI
