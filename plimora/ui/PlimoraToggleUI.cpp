/*
 * Checks and resets one form toggle: Awake records the state that Clear restores, while Toggle can
 * find the component earlier but does not record its state.
 */
#include "plimora/ui/PlimoraToggleUI.h"

#include "engine/core/GameObject.h"

namespace Plimora::UI {

void PlimoraToggleUI::Awake() {
  _toggle = GetComponent<Engine::Toggle>();
  if (_toggle) _originalValue = _toggle->isOn();
}

Engine::Toggle* PlimoraToggleUI::Toggle() {
  if (!_toggle) _toggle = GetComponent<Engine::Toggle>();
  return _toggle.get();
}

bool PlimoraToggleUI::IsRequirePass() const { return _toggle && _toggle->isActiveAndEnabled() && _toggle->isOn(); }

void PlimoraToggleUI::Clear() {
  if (_toggle) _toggle->SetIsOn(_originalValue);
}

}  // namespace Plimora::UI
