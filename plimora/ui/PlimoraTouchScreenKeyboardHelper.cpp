/*
 * Lets a password field on iOS be typed through an ordinary keyboard while a simulator line shows
 * the input. Init must succeed and SetEnable must be on before a tap does anything. The tap opens
 * the keyboard, saves the field's text and creates the line; LateUpdate then copies the keyboard's
 * text into the field while it is visible. Both ways of cancelling put the saved text back, and
 * each ending goes through CloseKeyboard.
 */
#include "plimora/ui/PlimoraTouchScreenKeyboardHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Objects.h"
#include "plimora/ui/PlimoraPasswordInputUI_Rich.h"

namespace Plimora::UI {

PlimoraTouchScreenKeyboardHelper::PlimoraTouchScreenKeyboardHelper(const PlimoraTouchScreenKeyboardHelper& other)
    : Engine::Behaviour(other),
      IPointerClickHandler(other),
      _touchScreenKeyboardInputFieldSimulatorBlueprint(other._touchScreenKeyboardInputFieldSimulatorBlueprint) {}

void PlimoraTouchScreenKeyboardHelper::Init(PlimoraPasswordInputUI_Rich* passwordInputUI) {
  // Only iOS lacks Hangul on its secure keyboard; elsewhere the field types on its own.
  if (Engine::Application::platform() != Engine::RuntimePlatform::IPhonePlayer || !passwordInputUI) return;
  // A null field leaves initialized_ false, which turns SetEnable and taps into no-ops.
  _richInputField = passwordInputUI->InputField();
  initialized_ = _richInputField != nullptr;
}

void PlimoraTouchScreenKeyboardHelper::SetEnable(bool enable) {
  if (!initialized_) return;
  enable_ = enable;
  if (Engine::RichInputField* field = _richInputField.get()) {
    field->SetShouldHideMobileInput(enable);
    field->SetShouldHideSoftKeyboard(enable);
  }
}

// Needs a live field, since it reads the field's text and limit without a check; OnPointerClick
// tests this first.
std::shared_ptr<Engine::TouchScreenKeyboard> PlimoraTouchScreenKeyboardHelper::OpenKeyboard() const {
  Engine::RichInputField* field = _richInputField.get();
  Engine::TouchScreenKeyboard::SetHideInput(true);
  return Engine::TouchScreenKeyboard::Open(field->text(), Engine::TouchScreenKeyboardType::Default, false, false, false,
                                           false, "", field->characterLimit());
}

void PlimoraTouchScreenKeyboardHelper::OnPointerClick(Engine::PointerEventData&) {
  if (!initialized_ || !enable_ || !_richInputField || !_richInputField->IsInteractable()) return;
  OpenKeyboard()->SetActive(false);
  _keyboard = OpenKeyboard();
  // Saved before LateUpdate starts overwriting the field, because Cancel has no other copy to
  // restore.
  _orgText = _richInputField->text();
  CreatePasswordSimulator();
}

void PlimoraTouchScreenKeyboardHelper::CreatePasswordSimulator() {
  Engine::GameObject* blueprint = _touchScreenKeyboardInputFieldSimulatorBlueprint.get();
  if (!blueprint) return;
  // Removes a line left from an earlier tap, so there is at most one at a time.
  DestroyPasswordSimulator();
  auto* simulator = Engine::Instantiate(blueprint)->GetComponent<TouchScreenKeyboardInputFieldSimulator>();
  if (!simulator) return;
  _touchScreenKeyboardInputFieldSimulator = simulator;
  // The engine reports no colour scheme: the light record, as for a device that reports none.
  simulator->Init(_keyboard, false);
  // The callbacks hold a Ref and test it, so a press after the helper is gone does nothing.
  Engine::Ref<PlimoraTouchScreenKeyboardHelper> self = this;
  simulator->onCancelButtonClicked.Add([self] {
    if (!self) return;
    if (self->_richInputField) self->_richInputField->SetText(self->_orgText);
    self->CloseKeyboard();
  });
  // The field already holds the typed text: OK only ends the typing.
  simulator->onOKButtonClicked.Add([self] {
    if (self) self->CloseKeyboard();
  });
}

// Often called with no line present, because LateUpdate closes on each frame without typing; the
// null check makes that harmless.
void PlimoraTouchScreenKeyboardHelper::DestroyPasswordSimulator() {
  TouchScreenKeyboardInputFieldSimulator* simulator = _touchScreenKeyboardInputFieldSimulator.get();
  if (!simulator) return;
  simulator->onOKButtonClicked.Clear();
  simulator->onCancelButtonClicked.Clear();
  Engine::Destroy(simulator->gameObject());
  _touchScreenKeyboardInputFieldSimulator = nullptr;
}

void PlimoraTouchScreenKeyboardHelper::CloseKeyboard() {
  if (_keyboard) _keyboard->SetActive(false);
  _keyboard.reset();
  DestroyPasswordSimulator();
}

void PlimoraTouchScreenKeyboardHelper::LateUpdate() {
  // A missing line also counts as not typing, so without a blueprint the keyboard is closed in the
  // next LateUpdate. The same happens when SetEnable(false) comes in the middle of typing, and the
  // field then keeps the text copied last.
  const bool typing = initialized_ && enable_ && _keyboard && _touchScreenKeyboardInputFieldSimulator;
  if (typing && _keyboard->status() == Engine::TouchScreenKeyboard::Status::Visible) {
    if (_richInputField) _richInputField->SetText(_keyboard->text());
    return;
  }
  // The keyboard's own Cancel undoes the typing like the simulator's.
  if (typing && _keyboard->status() == Engine::TouchScreenKeyboard::Status::Canceled && _richInputField)
    _richInputField->SetText(_orgText);
  CloseKeyboard();
}

}  // namespace Plimora::UI
