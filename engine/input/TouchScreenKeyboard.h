// TouchScreenKeyboard: the phone's on-screen keyboard. At most one is open at a time: opening another
// one takes the focus from the first (LostFocus). The user's typing, Done, Cancel and dismissal reach
// it at frame starts (from the device, or from InputDriver in tests). Callers share ownership of the
// keyboard object they opened; main thread only.
//
//   auto kb = Engine::TouchScreenKeyboard::Open(field, Engine::TouchScreenKeyboardType::Default);
//   ... each frame: if (kb->status() == Engine::TouchScreenKeyboard::Status::Done) Use(kb->text());
#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"

namespace Engine {

enum class TouchScreenKeyboardType {
  Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress,
  Social, Search, DecimalPad
};

class TouchScreenKeyboard : public std::enable_shared_from_this<TouchScreenKeyboard> {
 public:
  enum class Status { Visible, Done, Canceled, LostFocus };

  struct Settings {
    TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    int characterLimit = 0;  // 0: none
  };

  static std::shared_ptr<TouchScreenKeyboard> Open(std::string text,
                                                   TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                                                   bool autocorrection = true, bool multiline = false,
                                                   bool secure = false, bool alert = false,
                                                   std::string textPlaceholder = {}, int characterLimit = 0);
  // Phones have one; the other platforms type through Input::inputString.
  static bool isSupported();
  // Whether the keyboard hides its own input line above the keys (set before Open, like the device).
  static bool hideInput();
  static void SetHideInput(bool hide);
  static bool visible();
  // The screen area the open keyboard covers, bottom of the screen; empty while none is open.
  static Rect area();
  // The open keyboard, or null.
  static std::shared_ptr<TouchScreenKeyboard> Current();

  const std::string& text() const { return text_; }
  // Cut to the character limit (UTF-16 units).
  void SetText(std::string text);
  Status status() const { return status_; }
  bool active() const { return status_ == Status::Visible; }
  // false closes it (LostFocus); true reopens it, taking the focus from any other.
  void SetActive(bool active);
  int characterLimit() const { return settings_.characterLimit; }
  void SetCharacterLimit(int limit);
  const Settings& settings() const { return settings_; }

  // The user's side, driven by the device or InputDriver: ends the typing with this status.
  void Finish(Status status);

  // Use Open; public only for make_shared.
  TouchScreenKeyboard(std::string text, Settings settings);

 private:
  std::string text_;
  Settings settings_;
  Status status_ = Status::Visible;
};

}  // namespace Engine
