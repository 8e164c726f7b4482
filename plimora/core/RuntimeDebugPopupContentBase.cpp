/*
 * Ties a debug tool to its button: enabling adds a click listener, disabling removes it, and a
 * click runs the virtual action, which here closes the popup handed over in Init.
 */
#ifndef NDEBUG

#include "plimora/core/RuntimeDebugPopupContentBase.h"

#include "plimora/core/RuntimeDebugPopup.h"

namespace Plimora {

void RuntimeDebugPopupContentBase::Init(RuntimeDebugPopup* popup) { _popup = popup; }

RuntimeDebugPopup* RuntimeDebugPopupContentBase::Popup() const { return _popup.get(); }

void RuntimeDebugPopupContentBase::OnEnable() {
  if (Engine::Button* target = button.get()) {
    // The listener keeps a Ref and tests it at click time, so a click that outlives the item does
    // nothing.
    Engine::Ref<RuntimeDebugPopupContentBase> self(this);
    _clickHandle = target->onClick.AddListener([self] {
      if (RuntimeDebugPopupContentBase* item = self.get()) item->OnButtonClicked();
    });
  }
}

void RuntimeDebugPopupContentBase::OnDisable() {
  if (Engine::Button* target = button.get(); target && _clickHandle) target->onClick.RemoveListener(_clickHandle);
  _clickHandle = 0;
}

void RuntimeDebugPopupContentBase::OnButtonClicked() {
  if (RuntimeDebugPopup* popup = _popup.get()) popup->ClosePopup();
}

}  // namespace Plimora

#endif  // NDEBUG
