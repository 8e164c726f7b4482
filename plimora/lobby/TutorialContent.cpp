/*
 * Holds what the tutorial's contents share: hiding the overlay while one runs, switching the
 * controls, showing bubbles, placing arrows and reporting progress. AssginNecessaryObj fetches the
 * player and camera, StartContent resets the content and hides the set, and EndContent brings the
 * set back. The helpers check their references first, so a part that is absent is passed over.
 */
#include "plimora/lobby/TutorialContent.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {

Player* TutorialContent::player() const { return _player.get(); }
CameraController* TutorialContent::cameraController() const { return _cameraController.get(); }

void TutorialContent::StartContent() {
  // The reset runs first, so a derived content is back in its starting state before the overlay
  // disappears.
  ResetContent();
  _disappearObject.Disappear();
}

void TutorialContent::EndContent() { _disappearObject.Appear(); }

void TutorialContent::SetControllerEnable(bool value) {
  // Camera and blocker are checked separately, so one still switches when the other is missing.
  // The blocker takes the opposite value: controls on means blocker off.
  if (CameraController* camera = _cameraController.get()) camera->SetEnabled(value);
  if (Engine::GameObject* blocker = _touchblockObj.get()) blocker->SetActive(!value);
}

void TutorialContent::AssginNecessaryObj() {
  Client* client = Client::GetInstance();
  _player = client ? client->Player() : nullptr;
  _cameraController = client ? client->CameraController() : nullptr;
}

void TutorialContent::ShowExplain(Engine::Text* text, const std::string& content) {
  if (!text) return;
  if (Engine::Transform* bubble = text->transform()->parent()) bubble->gameObject()->SetActive(true);
  text->SetText(content);
}

void TutorialContent::HideExplain(Engine::Text* text) {
  if (!text) return;
  if (Engine::Transform* bubble = text->transform()->parent()) bubble->gameObject()->SetActive(false);
}

void TutorialContent::SetActiveSceneProgress(int progress, bool startNext) {
  TutorialManager* manager = TutorialManager::Instance();
  // The progress is written before the next content is started, because it decides which one that
  // is. Starting it also ends the life of the current content, so a caller should not rely on its
  // own object afterwards.
  manager->SetProgress(Engine::SceneManager::GetActiveScene().name(), progress);
  if (startNext) manager->StartSceneTutorial();
}

Engine::GameObject* TutorialContent::MakeArrowOver(Engine::Transform* target, bool atWorldHeight) {
  if (!target) return nullptr;
  Engine::GameObject* model = ResourceManager::Load<Engine::GameObject>(kArrowBlueprint, ".blueprint");
  if (!model) return nullptr;  // the load logged what is missing
  Engine::Transform* arrow = Engine::Instantiate(model, target)->transform();
  arrow->SetLocalPosition(atWorldHeight ? Engine::Vector3::zero() : Engine::Vector3{0, -1, 0});
  // The arrow is placed while it is a child of the target and then moved under this content with
  // its world pose kept, so it goes away with the content. For an unrotated, unscaled target at
  // (2, 3, 5) it ends at (2, 2, 5), or at (2, -1, 5) with atWorldHeight.
  arrow->SetParent(transform(), true);
  if (atWorldHeight) {
    Engine::Vector3 position = arrow->position();
    position.y = -1;
    arrow->SetPosition(position);
  }
  // Scaling comes after the move to the new parent, so the target's own scale does not remain in
  // the arrow's.
  arrow->SetLocalScale({3, 3, 3});
  return arrow->gameObject();
}

void TutorialContent::AddOverlayToHideSet() {
  Client* client = Client::GetInstance();
  if (!client) return;
  _disappearObject.AddObject(client->MainCanvas());
  _disappearObject.AddObject(client->PetUICanvas());
  _disappearObject.AddObject(client->UserPointUI());
}

void TutorialContent::SetPicking(bool play) {
  InteractionModule* module = _player ? _player->interactionModule.get() : nullptr;
  if (!module) return;
  if (play) module->Play();
  else module->Pause();
}

Engine::Routine TutorialContent::ShowPanelRoutine(float waitTime) {
  co_await Engine::WaitForSeconds(waitTime);
  ShowPanel();
}

}  // namespace Plimora
