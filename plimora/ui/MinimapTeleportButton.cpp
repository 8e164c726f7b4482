/*
 * Wires the two buttons of a teleport marker: the open one moves the player and closes the
 * minimap, the locked one shows a toast. SetLock() picks which of them is visible.
 */
#include "plimora/ui/MinimapTeleportButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/companions/Pet.h"
#include "plimora/core/Client.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::UI {

void MinimapTeleportButton::Awake() {
  MinimapElement::Awake();
  if (Engine::Button* open = openButton.get()) _openHandle = open->onClick.AddListener([this] { OnClickOpen(); });
  if (Engine::Button* locked = lockedButton.get())
    _lockedHandle = locked->onClick.AddListener([this] { OnClickLocked(); });
}

void MinimapTeleportButton::OnDestroy() {
  // Both listeners capture this, so they go before the marker does.
  if (Engine::Button* open = openButton.get()) open->onClick.RemoveListener(_openHandle);
  if (Engine::Button* locked = lockedButton.get()) locked->onClick.RemoveListener(_lockedHandle);
}

void MinimapTeleportButton::SetLock(bool locked) {
  if (Engine::Button* button = lockedButton.get()) button->gameObject()->SetActive(locked);
  if (Engine::Button* button = openButton.get()) button->gameObject()->SetActive(!locked);
}

void MinimapTeleportButton::OnClickOpen() {
  if (Client* client = Client::GetInstance()) {
    Player* player = client->Player();
    if (player && player->playerController)
      player->playerController->MovePosition(worldPosition, Engine::Quaternion::identity(), true);
    // Comes after the player's move, since the pet's start place is taken beside the player. An
    // inactive pet is left alone.
    if (player && player->pet && player->pet->gameObject()->activeInHierarchy()) player->pet->InitPetTransform();
  }
  // Done last, as hiding the minimap removes its markers, this one included.
  if (MinimapController* controller = MinimapController::Instance()) controller->Hide();
}

void MinimapTeleportButton::OnClickLocked() { ShowLockedToast(lockedButton).Forget(); }

// Static, with the button held as a Ref, because the minimap may close during the 3 seconds and
// destroy the marker. The second check then skips the dead button. Blocking it meanwhile keeps
// repeated taps from stacking toasts.
Engine::Task<> MinimapTeleportButton::ShowLockedToast(Engine::Ref<Engine::Button> button) {
  if (button) button->SetInteractable(false);
  co_await PlimoraUIManager::Instance().ShowWhiteToast(kLockedMessage, kLockedToastSeconds, true);
  if (button) button->SetInteractable(true);
}

}  // namespace Plimora::UI
