#include "plimora/world/TownInteractionBtnGroup.h"

#include "engine/core/GameObject.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

namespace {

bool PlayerInStore() {
  Client* client = Client::GetInstance();
  return client && client->Player() && client->Player()->IsInStore();
}

bool Shown(const Engine::Ref<InteractionBtn>& btn) { return btn && btn->gameObject()->activeSelf(); }

// On foot in the quarter view: the editor starts only there.
bool CanStartEditing(Client& client) {
  const CameraController* camera = client.CameraController();
  const PlayerController* controller = client.Player() ? client.Player()->playerController.get() : nullptr;
  return camera && camera->CurrentCameraState() == CameraController::CameraState::Quarter && controller &&
         !controller->IsSwimming() && !controller->IsJumping();
}

}  // namespace

void TownInteractionBtnGroup::Start() {
  Base::Start();
  _onMoveToTown = SceneChangeManager::Instance()->OnMoveToTownEvent.Add([self = Engine::Ref<TownInteractionBtnGroup>(this)] {
    if (self) self->ShowTownEditBtn();
  });
  const SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions || sessions->IsShutdown())
    ShowTownEditBtn();
  else
    HideTownEditBtn();
}

void TownInteractionBtnGroup::OnDestroy() {
  if (SceneChangeManager* scenes = SceneChangeManager::GetInstance()) scenes->OnMoveToTownEvent.Remove(_onMoveToTown);
  HideAllButtons();
  Base::OnDestroy();
}

void TownInteractionBtnGroup::Update() {
  if (!Shown(_townEditBtn) || !_townEditBtn->Btn()) return;
  Client* client = Client::GetInstance();
  if (!client || !client->IsFinishIntro() || PlayerInStore()) return;
  _townEditBtn->Btn()->SetInteractable(CanStartEditing(*client));
}

void TownInteractionBtnGroup::HideTownEditBtn() {
  if (_townEditBtn) _townEditBtn->gameObject()->SetActive(false);
}

void TownInteractionBtnGroup::ShowTownEditBtn() {
  const SessionManager* sessions = SessionManager::GetInstance();
  const bool alone = !sessions || sessions->Mode() == SessionManager::SessionMode::Single;
  if (!_townEditBtn || !alone || Shown(_townEditBtn) || PlayerInStore()) return;
  _townEditBtn->Show(nullptr);  // its click is wired on the template
}

void TownInteractionBtnGroup::ShowInterestBtn() {
  if (_interestBtn) _interestBtn->Show(nullptr);
}

void TownInteractionBtnGroup::HideInterestBtn() {
  if (_interestBtn) _interestBtn->Hide();
}

void TownInteractionBtnGroup::HideAllButtons() {
  if (_townEditBtn) _townEditBtn->Hide();
}

}  // namespace Plimora
