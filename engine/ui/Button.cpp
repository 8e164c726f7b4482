/*
 * Left clicks and submits both go through Press, which raises onClick unless the button is
 * inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
  if (IsActive() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace Engine
