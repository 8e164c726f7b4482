/*
 * Opens the photo page on click and holds the button disabled until the lobby's download reports
 * completion. The listener lives from OnEnable to OnDisable, with a zero handle meaning none is
 * added.
 */
#include "plimora/photo/MiboPhotoButtonHandler.h"

#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void MiboPhotoButtonHandler::Awake() { button_ = GetComponent<Engine::Button>(); }

void MiboPhotoButtonHandler::OnEnable() {
  if (button_ && !click_)
    click_ = button_->onClick.AddListener([] { UI::PlimoraUIManager::Instance().RequestGetUI<MiboPhotoUI>(true); });
}

void MiboPhotoButtonHandler::OnDisable() {
  if (button_ && click_) button_->onClick.RemoveListener(click_);
  click_ = 0;
}

void MiboPhotoButtonHandler::Start() {
  if (!button_ || MiboLobbyManager::IsNull()) return;
  AssetDownloadUI* download = MiboLobbyManager::GetInstance()->AssetDownloadUI();
  if (!download) return;
  button_->SetInteractable(false);
  // Captures the button reference rather than this handler, and checks it again because completion
  // can come after the button is gone.
  download->InvokeOrAddOnDownloadCompleted([button = button_] {
    if (button) button->SetInteractable(true);
  });
}

}  // namespace Plimora
