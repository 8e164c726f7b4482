/*
 * Puts an invite toggle back to unticked without raising its change event, or ticks it through the
 * notifying setter.
 */
#include "plimora/social/InviteCell.h"

namespace Plimora {

void InviteCell::ResetToggle() {
  if (_toggle) {
    _toggle->SetInteractable(true);
    _toggle->SetIsOnWithoutNotify(false);
  }
  if (_stateobj) _stateobj->SetActive(false);
  if (_toggleDisableImage) _toggleDisableImage->SetActive(false);
}

void InviteCell::SelectToggle() {
  if (_toggle) _toggle->SetIsOn(true);
}

}  // namespace Plimora
