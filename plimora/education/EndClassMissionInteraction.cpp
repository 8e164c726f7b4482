/*
 * Hands an end point to the link popup's list before the popup is shown.
 */
#include "plimora/education/EndClassMissionInteraction.h"

#include "plimora/education/ConnectClassMissionPopupCellView.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void EndClassMissionInteraction::Edit(EndClassMissionObject& point) {
  UI::PlimoraUIPopupBase* popup =
      UI::PlimoraUIManager::Instance().RequestGetPopup(ConnectClassMissionPopupCellView::kPopupName);
  if (!popup) return;
  auto* list = popup->GetComponentInChildren<ConnectClassMissionPopupCellView>(true);
  // A popup without the list is closed again, so it never shows up empty.
  if (!list) {
    popup->ClosePopup();
    return;
  }
  list->Initialize(&point);
  popup->Show();
}

}  // namespace Plimora
