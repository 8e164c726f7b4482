#include "plimora/lobby/TutorialContent.h"

#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"

namespace Plimora {

Player* TutorialContent::player() const { return _player.get(); }
CameraController* TutorialContent::cameraController() const { return _cameraController.get(); }

void TutorialContent::StartContent() {
  ResetContent();
  _disappearObject.Disappear();
}

void TutorialContent::EndContent() { _disappearObject.Appear(); }

void TutorialContent::SetControllerEnable(bool value) {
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

Engine::Routine TutorialContent::ShowPanelRoutine(float waitTime) {
  co_await Engine::WaitForSeconds(waitTime);
  ShowPanel();
}

}  // namespace Plimora
