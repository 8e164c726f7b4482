/*
 * Ties the upload buttons to the base control's Interaction; Awake hides them first, so the list
 * must be filled before the object wakes.
 */
#include "plimora/media/MediaRoomController.h"

namespace Plimora {

void MediaRoomController::Awake() {
  MediaControlInteraction::Awake();
  ShowUploadButtons(false);
}

void MediaRoomController::Interaction(bool show) {
  ShowUploadButtons(show);
  MediaControlInteraction::Interaction(show);
}

void MediaRoomController::ShowUploadButtons(bool show) {
  for (const Engine::Ref<Engine::GameObject>& button : uploadButtons)
    if (button) button->SetActive(show);
}

}  // namespace Plimora
