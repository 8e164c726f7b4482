/*
 * Keeps the look in the active states of two objects instead of a flag: IsSelected reads
 * highlightObj, and both change methods set the pair to opposite states. A click raises
 * preClickEvent first, so its listeners still see the old look.
 */
#include "plimora/ui/HighlightButton.h"

namespace Plimora::UI {

void HighlightButton::Awake() {
  if (!_button) return;
  _button->SetTransition(Engine::Selectable::Transition::None);
  // With the flag off, other code has to call OnClickEvent, OnToggle or the change methods itself.
  if (!isSetHighlightListener) return;
  Engine::Ref<HighlightButton> self(this);
  _button->onClick.AddListener([self] {
    if (!self) return;
    if (self->isToggle)
      self->OnToggle();
    else
      self->OnClickEvent();
  });
}

void HighlightButton::Start() {
  if (isNomalStart) ChangeToNormalBtn();
}

void HighlightButton::Update() {
  if (_inactiveImage && _button) _inactiveImage->SetActive(!_button->IsInteractable());
}

void HighlightButton::OnClickEvent() {
  preClickEvent.Invoke();
  ChangeToHighlight();
}

void HighlightButton::OnToggle() {
  preClickEvent.Invoke();
  if (IsSelected())
    ChangeToNormalBtn();
  else
    ChangeToHighlight();
}

void HighlightButton::ChangeToHighlight() {
  if (highlightObj) highlightObj->SetActive(true);
  if (normalObj) normalObj->SetActive(false);
}

void HighlightButton::ChangeToNormalBtn() {
  if (highlightObj) highlightObj->SetActive(false);
  if (normalObj) normalObj->SetActive(true);
}

}  // namespace Plimora::UI
