/*
 * Routes an interaction's button to the space's interaction row, or to the inherited strip when
 * there is none. Start, finish and the getter each look the row up anew and make the same choice.
 */
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

#include "plimora/world/TownInteractionBtnGroupBase.h"

namespace Plimora {

void TownActionUICanvasButtonInteraction::OnStartInteraction() {
  StartWorldCanvases();
  if (TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance()) {
    // The row keeps this click after the call returns, so it holds a Ref and does nothing once the
    // interaction is gone.
    row->ShowInteractionBtn(ButtonIcon(), [self = Engine::Ref<TownActionUICanvasButtonInteraction>(this)] {
      if (self) self->OnButtonClicked();
    });
  } else {
    ActiveButton();
  }
}

void TownActionUICanvasButtonInteraction::OnFinshInteraction() {
  FinishWorldCanvases();
  if (TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance())
    row->HideInteractionButton();
  else
    DeactiveButton();
}

UI::ActionUIButton* TownActionUICanvasButtonInteraction::ActionUIButton() const {
  if (TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance()) return row->InteractionButton();
  return ActionUICanvasButtonInteraction::ActionUIButton();
}

}  // namespace Plimora
