/*
 * Adds the cancel side on top of the confirm popup. Awake, OnEnable and OnDisable run the base
 * version first, then do the same work for the cancel button: cache its caption labels, attach the
 * click handler, detach it through the stored handle. SetCancelButtonText writes only to labels
 * that Awake has found.
 */
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

#include "engine/core/GameObject.h"

namespace Plimora::UI {

void PlimoraUIConfirmCancelPopup::Awake() {
  PlimoraUIConfirmPopup::Awake();
  if (!cancelButton) return;
  cancelButtonText = cancelButton->GetComponentInChildren<Engine::Text>(true);
  cancelButtonText_Rich = cancelButton->GetComponentInChildren<Engine::RichTextLabel>(true);
}

void PlimoraUIConfirmCancelPopup::OnEnable() {
  PlimoraUIConfirmPopup::OnEnable();
  ownCancelHandler_ = Attach(cancelButton.get(), [self = Engine::Ref<PlimoraUIConfirmCancelPopup>(this)] {
    if (self) self->OnClickedCancel();
  });
}

void PlimoraUIConfirmCancelPopup::OnDisable() {
  PlimoraUIConfirmPopup::OnDisable();
  Detach(cancelButton.get(), ownCancelHandler_);
}

void PlimoraUIConfirmCancelPopup::SetCancelButtonText(const std::string& text) {
  if (cancelButtonText) cancelButtonText->SetText(text);
  if (cancelButtonText_Rich) cancelButtonText_Rich->SetText(text);
}

void PlimoraUIConfirmCancelPopup::AddCancelButtonClicked(const UIAction& action) {
  if (cancelButton) cancelActions_.Add(&cancelButton->onClick, action);
}

void PlimoraUIConfirmCancelPopup::RemoveCancelButtonClicked(const UIAction& action) {
  if (cancelButton) cancelActions_.Remove(&cancelButton->onClick, action);
}

void PlimoraUIConfirmCancelPopup::OnClickedCancel() {
  // Listeners run before the close, so they still find the popup open, and one that clears
  // ClosePopupOnCancel keeps it open.
  OnCancel.Invoke();
  if (ClosePopupOnCancel) ClosePopup();
}

}  // namespace Plimora::UI
