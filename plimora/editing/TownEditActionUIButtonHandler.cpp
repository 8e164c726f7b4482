/*
 * Binds a town action button to the start of an edit session and keeps it usable only while a
 * session may begin. Enabling hooks the click and disabling drops it. Each frame the button's
 * state is recomputed from the camera and the player, and F1 asks for the guide again. A click
 * opens the decorate root first and then starts the editor.
 */
#include "plimora/editing/TownEditActionUIButtonHandler.h"

#include "engine/input/Input.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void TownEditActionUIButtonHandler::OnEnable() {
  Engine::Button* button = _actionButton ? _actionButton->Button() : nullptr;
  if (button) _clickListener = button->onClick.AddListener([this] { OnButtonClicked(); });
}

void TownEditActionUIButtonHandler::OnDisable() {
  Engine::Button* button = _actionButton ? _actionButton->Button() : nullptr;
  if (button) button->onClick.RemoveListener(_clickListener);
}

void TownEditActionUIButtonHandler::GuideHandling() {
  UI::ActionUIButtonGuideHandler* bubble = _actionButton ? _actionButton->GuideHandler() : nullptr;
  if (!bubble) return;
  auto guide = UI::ActionUIButtonGuideHandler::CreateAdayGuideInfo(kGuideID, kGuideSpacing, guideInfoItems);
  bubble->ShowGuide(guide).Forget();
}

void TownEditActionUIButtonHandler::OnButtonClicked() {
  // Checked before the panel is opened, so without an editor the click leaves the screen as it
  // was.
  MiboTownEditor* editor = MiboTownEditor::Instance();
  if (!editor) return;
  if (auto* root = UI::PlimoraUIManager::Instance().RequestGetUI<PlimoraDecorateEditUI>(true))
    root->ActiveDecorateUI();
  editor->OnStartEditor(false);
}

bool TownEditActionUIButtonHandler::CanStartEdit() {
  // The client is used unchecked, so callers must know it exists, as Update does. A missing rig
  // means no, but a missing player or controller counts as standing: quarter view with no player
  // yet gives true.
  Client* client = Client::GetInstance();
  const CameraController* rig = client->CameraController();
  if (!rig || rig->CurrentCameraState() != CameraController::CameraState::Quarter) return false;
  const Player* player = client->Player();
  const PlayerController* controller = player ? player->playerController.get() : nullptr;
  return !controller || (!controller->IsSwimming() && !controller->IsJumping());
}

void TownEditActionUIButtonHandler::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::F1)) GuideHandling();
  Engine::Button* button = _actionButton ? _actionButton->Button() : nullptr;
  if (Client::GetInstance() && button) button->SetInteractable(CanStartEdit());
}

}  // namespace Plimora
