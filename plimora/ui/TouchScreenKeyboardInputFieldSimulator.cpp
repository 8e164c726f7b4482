#include "plimora/ui/TouchScreenKeyboardInputFieldSimulator.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/input/TextUnits.h"
#include "plimora/core/Utility.h"

namespace Plimora::UI {

TouchScreenKeyboardInputFieldSimulator::TouchScreenKeyboardInputFieldSimulator(
    const TouchScreenKeyboardInputFieldSimulator& other)
    : Engine::Behaviour(other),
      _canvas(other._canvas),
      lightMode(other.lightMode),
      darkMode(other.darkMode),
      onCloseAreaClicked(other.onCloseAreaClicked),
      onOKButtonClicked(other.onOKButtonClicked),
      onCancelButtonClicked(other.onCancelButtonClicked),
      isDark_(other.isDark_) {}

void TouchScreenKeyboardInputFieldSimulator::Init(std::shared_ptr<Engine::TouchScreenKeyboard> keyboard, bool isDark) {
  _keyboard = std::move(keyboard);
  isDark_ = isDark;
  if (Engine::RectTransform* dark = darkMode._background.get()) dark->gameObject()->SetActive(isDark);
  if (Engine::RectTransform* light = lightMode._background.get()) light->gameObject()->SetActive(!isDark);
}

void TouchScreenKeyboardInputFieldSimulator::MaskText() {
  Engine::RichInputField* line = InputField();
  if (!line || !_keyboard) return;
  std::vector<char32_t> typed = Engine::TextUnits::Decode(_keyboard->text());
  if (typed.empty()) {
    line->SetText("");
    return;
  }
  // Counted in UTF-16 units, as the keyboard counts; the last character stays whole.
  const char32_t last = typed.back();
  const int hidden = Engine::TextUnits::Utf16Length(_keyboard->text()) - Engine::TextUnits::Utf16Length(last);
  line->SetText(std::string(hidden, '*') + Engine::TextUnits::Encode({last}));
}

void TouchScreenKeyboardInputFieldSimulator::LateUpdate() {
  if (!_keyboard) return;
  if (Engine::RectTransform* background = Background()) {
    const float scale = _canvas ? _canvas->scaleFactor() : 1.0f;
    background->SetAnchoredPosition({0, Utility::GetKeyboardHeight(true) / scale - 1});
  }
  const std::string& text = _keyboard->text();
  if (text != storedText) {
    MaskText();
    storedText = text;
  }
  if (Engine::Button* clear = ClearButton()) clear->gameObject()->SetActive(!text.empty());
}

void TouchScreenKeyboardInputFieldSimulator::OnClearButtonClicked() {
  if (_keyboard) _keyboard->SetText("");
}

void TouchScreenKeyboardInputFieldSimulator::OnCloseAreaClicked() {
  if (_keyboard) _keyboard->SetActive(false);
  Engine::Destroy(gameObject());
  onCloseAreaClicked.Invoke();
}

}  // namespace Plimora::UI
