/*
 * Shows the popup named after the clicked board's popupIndex, and does nothing when the manager
 * has none of that name.
 */
#include "plimora/world/HarlinPromotionInteraction.h"

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/HarlinInteractionPopup.h"

namespace Plimora {

void HarlinPromotionInteraction::OnButtonClicked() {
  if (UI::PlimoraUIPopupBase* popup =
          UI::PlimoraUIManager::Instance().RequestGetPopup(HarlinInteractionPopup::PopupName(popupIndex)))
    popup->Show();
}

}  // namespace Plimora
