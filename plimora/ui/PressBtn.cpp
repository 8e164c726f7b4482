/*
 * Pointer events set and clear a flag that Update polls each frame; down listeners run before it
 * is set.
 */
#include "plimora/ui/PressBtn.h"

namespace Plimora::UI {

void PressBtn::OnPointerDown(Engine::PointerEventData&) {
  _onDownEvent.Invoke();
  _isDowing = true;
}

void PressBtn::OnPointerUp(Engine::PointerEventData&) {
  _onUpEvent.Invoke();
  _isDowing = false;
}

void PressBtn::Update() {
  if (_isDowing) _onPressEvent.Invoke();
}

}  // namespace Plimora::UI
