#include "engine/input/TouchScreenKeyboard.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/TextUnits.h"

namespace Engine {

KeyboardState& KeyboardState::Get() {
  static KeyboardState state;
  static bool hooked = [] {
    AddResetHook([] { state = KeyboardState(); });
    return true;
  }();
  (void)hooked;
  return state;
}

TouchScreenKeyboard::TouchScreenKeyboard(std::string text, Settings settings) : settings_(std::move(settings)) {
  SetText(std::move(text));
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, TouchScreenKeyboardType type,
                                                               bool autocorrection, bool multiline, bool secure,
                                                               bool alert, std::string textPlaceholder,
                                                               int characterLimit) {
  Settings s{type, autocorrection, multiline, secure, alert, std::move(textPlaceholder), characterLimit};
  auto kb = std::make_shared<TouchScreenKeyboard>(std::move(text), std::move(s));
  kb->status_ = Status::LostFocus;
  kb->SetActive(true);
  return kb;
}

bool TouchScreenKeyboard::isSupported() { return Application::isMobilePlatform(); }
bool TouchScreenKeyboard::hideInput() { return KeyboardState::Get().hideInput; }
void TouchScreenKeyboard::SetHideInput(bool hide) { KeyboardState::Get().hideInput = hide; }
bool TouchScreenKeyboard::visible() { return Current() != nullptr; }

Rect TouchScreenKeyboard::area() {
  if (!visible()) return Rect::zero();
  return {0, 0, static_cast<float>(Screen::width()), KeyboardState::Get().height};
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() {
  auto kb = KeyboardState::Get().open.lock();
  return kb && kb->active() ? kb : nullptr;
}

void TouchScreenKeyboard::SetText(std::string text) {
  text_ = settings_.characterLimit > 0 ? TextUnits::TruncateUtf16(text, settings_.characterLimit) : std::move(text);
}

void TouchScreenKeyboard::SetCharacterLimit(int limit) {
  settings_.characterLimit = limit;
  SetText(text_);
}

void TouchScreenKeyboard::SetActive(bool active) {
  if (active == this->active()) return;
  if (!active) {
    Finish(Status::LostFocus);
    return;
  }
  if (auto other = Current()) other->Finish(Status::LostFocus);
  status_ = Status::Visible;
  KeyboardState::Get().open = weak_from_this();
}

void TouchScreenKeyboard::Finish(Status status) {
  if (!active()) return;
  status_ = status;
  auto& open = KeyboardState::Get().open;
  if (open.lock().get() == this) open.reset();
}

}  // namespace Engine
