/*
 * Sends the player to the dwellprint area and waits there for the move to the home. StartContent
 * switches the zone on, listens to DwellprintManager's static event and moves the player and
 * camera; the event then runs EndContent, which clears up and sets the scene progress. The event
 * is static and outlives the content, so the listener must come off at the end and on destroy.
 */
#include "plimora/lobby/DwellprintTutorialContent.h"

#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/floorplan/DwellprintManager.h"

namespace Plimora {

void DwellprintTutorialContent::AssginNecessaryObj() {
  TutorialContent::AssginNecessaryObj();
  Client* client = Client::GetInstance();
  if (!client) return;
  if (Engine::Transform* top = client->TopUIRoot()) _disappearObject.AddObject(top->gameObject());
  _disappearObject.AddObject(client->PetUICanvas());
  _disappearObject.AddObject(client->MainCanvas());
  _disappearObject.AddObject(client->UserPointUI());
  if (Plimora::PlayerControlUI* controls = client->PlayerControlUI())
    _disappearObject.AddObject(controls->gameObject());
}

void DwellprintTutorialContent::StartContent() {
  TutorialContent::StartContent();
  if (DwellprintZone* zone = _tutorialZone.get()) {
    zone->gameObject()->SetActive(true);
    zone->ActivateCol();
  }
  // A repeated start would otherwise overwrite the handle, leaving the earlier listener on with no
  // way to remove it.
  StopListening();
  _moveToHomeHandle =
      DwellprintManager::OnMoveToHomeStaticEvent.Add([self = Engine::Ref<DwellprintTutorialContent>(this)] {
        if (self) self->EndContent();
      });
  Player* user = player();
  // Without an entry area, a player or a controller the move is skipped, but the zoom still
  // happens if there is a camera.
  Engine::Transform* target = _enterDwellprintArea ? _enterDwellprintArea->PlayerSettingTransform() : nullptr;
  if (user && user->playerController && target) user->playerController->MovePosition(*target, true);
  if (CameraController* camera = cameraController()) camera->ZoomCamera(kZoom);
}

void DwellprintTutorialContent::EndContent() {
  TutorialContent::EndContent();
  if (DwellprintZone* zone = _tutorialZone.get()) zone->DisappearMole();
  Player* user = player();
  if (user && user->playerController) user->playerController->ImmediatelyRemoveTarget();
  SetActiveSceneProgress(2, false);
  StopListening();
}

void DwellprintTutorialContent::OnDestroy() { StopListening(); }

void DwellprintTutorialContent::StopListening() {
  DwellprintManager::OnMoveToHomeStaticEvent.Remove(_moveToHomeHandle);
  _moveToHomeHandle = 0;
}

}  // namespace Plimora
