/*
 * Pressing the exercise's button requests the popup for its mission type, fills in the expected
 * answers and then shows it.
 */
#include "plimora/education/EmergencyCallMissionInteraction.h"

#include "plimora/education/EmergencyCallMissionPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void EmergencyCallMissionInteraction::OnButtonClicked() {
  UI::PlimoraUIPopupBase* requested =
      UI::PlimoraUIManager::Instance().RequestGetPopup(EmergencyCallMissionPopupName(PopupName, missionType));
  auto* popup = dynamic_cast<EmergencyCallMissionPopup*>(requested);
  // Null for a missing popup and for one of another class; only the latter needs closing.
  if (!popup) {
    if (requested) requested->ClosePopup();
    return;
  }
  popup->Init(answers);
  popup->Show();
}

}  // namespace Plimora
