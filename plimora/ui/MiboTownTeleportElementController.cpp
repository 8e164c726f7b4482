/*
 * Puts teleport markers on the minimap when it is shown and takes them off when it is hidden.
 * OnControllerShow hands a position index and a lock state to AddButton, which gets a marker from
 * MinimapController, sets it up and records it, so that OnControllerHide removes just those.
 */
#include "plimora/ui/MiboTownTeleportElementController.h"

#include "engine/core/Log.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/world/MiboTown.h"

namespace Plimora::UI {

void MiboTownTeleportElementController::OnControllerShow() {
  // Added before the town is looked up, so this marker does not depend on a town or gate manager
  // being there.
  AddButton(0, false);
  MiboTown* town = MiboTown::Instance();
  MiboTownBarrierGateManager* gates = town ? town->barrierGateManager.get() : nullptr;
  if (!gates) return;
  for (std::size_t i = 0; i < gates->MiboTownBarrierGates.size(); ++i) {
    const MiboTownBarrierGate* gate = gates->MiboTownBarrierGates[i].get();
    // Gate 0 goes with position 1, gate 1 with position 2; a missing gate counts as locked.
    AddButton(i + 1, !(gate && gate->IsUnlocked()));
  }
}

void MiboTownTeleportElementController::OnControllerHide() {
  MinimapController* controller = MinimapController::Instance();
  for (const Engine::Ref<MinimapTeleportButton>& button : minimapTeleportButtons)
    if (button && controller) controller->RemoveElement(button.get());
  minimapTeleportButtons.clear();
}

void MiboTownTeleportElementController::AddButton(std::size_t positionIndex, bool locked) {
  MinimapController* controller = MinimapController::Instance();
  if (!controller) return;
  if (positionIndex >= _teleportPositions.size()) {
    Engine::Debug::LogWarning("MiboTownTeleportElementController: no teleport position " +
                              std::to_string(positionIndex));
    return;
  }
  // The element is a clone of a MinimapTeleportButton template, which is what makes the downcast
  // valid.
  auto* button = static_cast<MinimapTeleportButton*>(controller->AddElement(_teleportBuittonBlueprint.get()));
  if (!button) return;
  button->SetTeleportPosition(_teleportPositions[positionIndex]);
  button->SetLock(locked);
  minimapTeleportButtons.emplace_back(button);
}

}  // namespace Plimora::UI
