/*
 * Turns a press on the talk button or the action button into a server thread and the chat panel
 * showing it. Init finds the button, OnEnable and OnDisable attach and detach its listener, and
 * the start and finish calls show or hide it and set the flag that Update's turning depends on.
 * OpenChat runs as a detached task, so it reports its own failures by log and popup.
 */
#include "plimora/companions/aichat/AINimbiChatInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/companions/aichat/AINimbiAPI.h"
#include "plimora/companions/aichat/RoadEducationAINimbiChatUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void AINimbiChatInteraction::Init() {
  TownActionUICanvasButtonInteraction::Init();
  // An object that is already set, as on a copy, is kept rather than loaded a second time.
  if (!_npcTalkSceneObject)
    if (Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kTalkBlueprint, ".blueprint")) {
      _npcTalkSceneObject = Engine::Instantiate(blueprint, transform());
      _npcTalkSceneObject->transform()->SetLocalPosition({0, 2.5f, 0});
    }
  // Without the object the button stays null; the other methods check for that, so the interaction
  // still starts, turns and finishes.
  if (!_npcTalkSceneObject) return;
  _npcTalkSceneObject->SetActive(false);
  // The argument includes inactive children, needed because the object was just switched off.
  _npcTalkBtn = _npcTalkSceneObject->GetComponentInChildren<Engine::Button>(true);
}

void AINimbiChatInteraction::OnEnable() {
  // Needs Init to have found the button. The handle check keeps a repeated enable from adding a
  // second listener, which would open two threads for one press.
  if (_npcTalkBtn && !_talkHandle)
    _talkHandle = _npcTalkBtn->onClick.AddListener([self = Engine::Ref<AINimbiChatInteraction>(this)] {
      if (self) self->OnButtonClicked();
    });
}

void AINimbiChatInteraction::OnDisable() {
  if (_npcTalkBtn && _talkHandle) _npcTalkBtn->onClick.RemoveListener(_talkHandle);
  // Zero means not listening, so the next OnEnable can attach again.
  _talkHandle = 0;
  TownActionUICanvasButtonInteraction::OnDisable();
}

void AINimbiChatInteraction::OnStartInteraction() {
  TownActionUICanvasButtonInteraction::OnStartInteraction();
  if (_npcTalkSceneObject) _npcTalkSceneObject->SetActive(true);
  isInteracting = true;
}

void AINimbiChatInteraction::OnFinshInteraction() {
  TownActionUICanvasButtonInteraction::OnFinshInteraction();
  if (_npcTalkSceneObject) _npcTalkSceneObject->SetActive(false);
  isInteracting = false;
}

void AINimbiChatInteraction::LookAtPlayerDuringInteracting() {
  if (!isInteracting) return;
  const Client* client = Client::GetInstance();
  const Player* player = client ? client->Player() : nullptr;
  if (!player || !player->playerController) return;
  // With the avatar at (3, 5, 4) and the mascot at height 2, the target is (3, 2, 4), which keeps
  // the mascot upright.
  const Engine::Vector3 avatar = player->playerController->transform()->position();
  // About the vertical axis only.
  transform()->LookAt({avatar.x, transform()->position().y, avatar.z});
}

void AINimbiChatInteraction::OnButtonClicked() { OpenChat().Forget(); }

Engine::Task<> AINimbiChatInteraction::OpenChat() {
  const Engine::Ref<AINimbiChatInteraction> self(this);
  // Copied before the wait, so that a SetTopicID call meanwhile cannot make the panel choice
  // differ from the topic the thread was opened for.
  const std::string topic = topicId;
  Engine::Result<AINimbiAPI::ResOpen> open = co_await AINimbiAPI::Open(topic);
  std::string failure;
  if (!open.ok()) {
    // Two kinds of failure meet here: a call that did not succeed gives its status message, an
    // answered refusal gives the server's result word.
    failure = open.status().message();
  } else if (open->result != AINimbiAPI::OK) {
    failure = open->result;
  } else {
    RoadEducationAINimbiChatUI* panel = nullptr;
    if (topic == TOPIC_ID_ROADNAMEADDRESS)
      panel = UI::PlimoraUIManager::Instance().RequestGetUI<RoadEducationAINimbiChatUI>(true);
    if (panel) {
      // From here the panel owns the thread and closes it when it is replaced or the panel closes.
      panel->SetThreadID(open->threadId);
      co_return;
    }
    Engine::Debug::LogError("잘못된 토픽 ID : " + topic);
    // The thread just opened would otherwise stay open.
    (void)co_await AINimbiAPI::Close(open->threadId);
    co_return;
  }
  Engine::Debug::LogError(failure);
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(std::string(kServerFailure)))
    popup->Show();
}

}  // namespace Plimora
