// PlimoraTouchScreenKeyboardHelper: on iOS, types a password through the ordinary (not the secure)
// on-screen keyboard, so Hangul can be typed, and shows it masked in a simulator line of its own
// above the keyboard; the field always holds what was typed last. Inert on every other platform.
// Sits on the password widget's object, which owns it; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RichInputField.h"
#include "plimora/ui/TouchScreenKeyboardInputFieldSimulator.h"

namespace Plimora::UI {

class PlimoraPasswordInputUI_Rich;

class PlimoraTouchScreenKeyboardHelper : public Engine::Behaviour, public Engine::IPointerClickHandler {
 public:
  PlimoraTouchScreenKeyboardHelper() = default;
  // The template's simulator only; the field and the typing belong to the original.
  PlimoraTouchScreenKeyboardHelper(const PlimoraTouchScreenKeyboardHelper& other);

  Engine::Ref<Engine::GameObject> _touchScreenKeyboardInputFieldSimulatorBlueprint;

  void Init(PlimoraPasswordInputUI_Rich* passwordInputUI);
  bool initialized() const { return initialized_; }
  bool Enable() const { return enable_; }
  // While enabled the field opens no keyboard of its own and hides its input line.
  void SetEnable(bool enable);
  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void CreatePasswordSimulator();
  void DestroyPasswordSimulator();
  void CloseKeyboard();

  TouchScreenKeyboardInputFieldSimulator* simulator() const { return _touchScreenKeyboardInputFieldSimulator.get(); }
  Engine::TouchScreenKeyboard* keyboard() const { return _keyboard.get(); }

  void LateUpdate() override;

 private:
  std::shared_ptr<Engine::TouchScreenKeyboard> OpenKeyboard() const;

  Engine::Ref<Engine::RichInputField> _richInputField;
  std::shared_ptr<Engine::TouchScreenKeyboard> _keyboard;
  bool initialized_ = false;
  bool enable_ = false;
  Engine::Ref<TouchScreenKeyboardInputFieldSimulator> _touchScreenKeyboardInputFieldSimulator;
  std::string _orgText;
};

}  // namespace Plimora::UI
