// TouchScreenKeyboardInputFieldSimulator: the input line shown above the on-screen keyboard while a
// password is typed through PlimoraTouchScreenKeyboardHelper: it shows the keyboard's text masked
// (all but the last character as "*"), in a light or a dark record. Made from its template by the
// helper, which owns and destroys it; the template binds its buttons to the click handlers. Main
// thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichInputField.h"

namespace Plimora::UI {

class TouchScreenKeyboardInputFieldSimulator : public Engine::Behaviour {
 public:
  // The parts of one colour scheme.
  struct UIRef {
    Engine::Ref<Engine::RichInputField> _inputField;  // shows the masked text
    Engine::Ref<Engine::RectTransform> _background;   // the line's frame, placed above the keyboard
    Engine::Ref<Engine::Button> _clearButton;
  };

  TouchScreenKeyboardInputFieldSimulator() = default;
  TouchScreenKeyboardInputFieldSimulator(const TouchScreenKeyboardInputFieldSimulator& other);

  Engine::Ref<Engine::Canvas> _canvas;
  UIRef lightMode;
  UIRef darkMode;
  Engine::Event<> onCloseAreaClicked;
  Engine::Event<> onOKButtonClicked;
  Engine::Event<> onCancelButtonClicked;

  // The members of the record in use.
  Engine::RichInputField* InputField() const { return Current()._inputField.get(); }
  Engine::RectTransform* Background() const { return Current()._background.get(); }
  Engine::Button* ClearButton() const { return Current()._clearButton.get(); }
  bool isDark() const { return isDark_; }

  void Init(std::shared_ptr<Engine::TouchScreenKeyboard> keyboard, bool isDark);
  void MaskText();

  void OnCloseAreaClicked();
  void OnCancelButtonClicked() { onCancelButtonClicked.Invoke(); }
  void OnOKButtonClicked() { onOKButtonClicked.Invoke(); }
  void OnClearButtonClicked();

  void LateUpdate() override;

 private:
  const UIRef& Current() const { return isDark_ ? darkMode : lightMode; }

  std::shared_ptr<Engine::TouchScreenKeyboard> _keyboard;
  std::string storedText;
  bool isDark_ = false;
};

}  // namespace Plimora::UI
