/*
 * Ties the confirm button to the popup over its lifetime. Awake finds the labels that
 * SetConfirmButtonText writes to, so a caption set earlier goes nowhere; OnEnable and OnDisable
 * attach and detach the click handler as a pair.
 */
#include "plimora/ui/PlimoraUIConfirmPopup.h"

#include "engine/core/GameObject.h"

namespace Plimora::UI {

void PlimoraUIConfirmPopup::Awake() {
  if (!confirmButton) return;
  confirmButtonText = confirmButton->GetComponentInChildren<Engine::Text>(true);
  confirmButtonText_Rich = confirmButton->GetComponentInChildren<Engine::RichTextLabel>(true);
}

void PlimoraUIConfirmPopup::OnEnable() {
  PlimoraUIPopupBase::OnEnable();
  // The handler holds a Ref and tests it on a click, rather than relying on a bare this.
  ownConfirmHandler_ = Attach(confirmButton.get(), [self = Engine::Ref<PlimoraUIConfirmPopup>(this)] {
    if (self) self->OnClickedConfirm();
  });
}

void PlimoraUIConfirmPopup::OnDisable() {
  PlimoraUIPopupBase::OnDisable();
  Detach(confirmButton.get(), ownConfirmHandler_);
}

void PlimoraUIConfirmPopup::SetConfirmButtonText(const std::string& text) {
  if (confirmButtonText) confirmButtonText->SetText(text);
  if (confirmButtonText_Rich) confirmButtonText_Rich->SetText(text);
}

void PlimoraUIConfirmPopup::AddConfirmButtonClicked(const UIAction& action) {
  if (confirmButton) confirmActions_.Add(&confirmButton->onClick, action);
}

void PlimoraUIConfirmPopup::RemoveConfirmButtonClicked(const UIAction& action) {
  if (confirmButton) confirmActions_.Remove(&confirmButton->onClick, action);
}

void PlimoraUIConfirmPopup::OnClickedConfirm() {
  // The flag is read after the listeners return, so a listener can still decide whether the popup
  // closes.
  OnConfirm.Invoke();
  if (ClosePopupOnConfirm) ClosePopup();
}

}  // namespace Plimora::UI
