/*
 * Swaps the park's network session for a minigame's room lobby and brings the buttons back
 * afterwards. Opening hides the buttons, shuts the session down, waits until the runner is down
 * and only then creates the lobby, which receives this screen as its owner. ActivateButtons covers
 * the way back: it carries the screen across the scene load and polls for the park session and
 * then for voice chat, under one shared deadline.
 */
#include "plimora/games/PlaygroundLobbyUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/BumpyraceLobbyUI.h"
#include "plimora/games/MinigameLobbyUI.h"
#include "plimora/games/TugOfWarLobbyUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/VoiceManager.h"

namespace Plimora {

namespace {

bool PlaygroundRunnerIsDown() {
  SessionManager* sessions = SessionManager::GetInstance();
  // A missing manager or runner counts as down, so the wait in OpenRoomLobby also ends when there
  // was no session to stop.
  return !sessions || !sessions->SRunner() || sessions->SRunner()->IsShutdown();
}

// The last connection's name outlives a shut-down, so the runner must be up in that room as well.
bool ParkSessionIsBack() {
  SessionManager* sessions = SessionManager::GetInstance();
  // The tests run in this order so that SRunner() is dereferenced only once the network is known
  // to be running.
  return sessions && sessions->LastConnectedRoomName() == MinigameLobbyUI::kParkSession &&
         sessions->IsNetworkRunning() && sessions->SRunner()->CurrentSessionName() == MinigameLobbyUI::kParkSession;
}

void StopPlaygroundDragging() {
  if (Client* client = Client::GetInstance())
    if (PlayerControlUI* joystick = client->PlayerControlUI()) joystick->OnStopDragging();
}

}  // namespace

void PlaygroundLobbyUI::OnShowBumpyraceLobbyUI() {
  // Hidden before the coroutine starts, so a second press cannot begin another shutdown and
  // another lobby.
  DeactivateButtons();
  StartCoroutine(OpenRoomLobby(BumpyraceLobbyUI::kBlueprintPath));
}

void PlaygroundLobbyUI::OnShowTugOfWarLobbyUI() {
  DeactivateButtons();
  StartCoroutine(OpenRoomLobby(TugOfWarLobbyUI::kBlueprintPath));
}

Engine::Routine PlaygroundLobbyUI::OpenRoomLobby(const char* blueprintPath) {
  SessionManager::Instance()->ShutDown({}, false);
  co_await Engine::WaitUntil(&PlaygroundRunnerIsDown);
  const Engine::GameObject* original = ResourceManager::Load<Engine::GameObject>(blueprintPath, ".blueprint");
  if (!original) {
    Engine::Debug::LogError(std::string("No lobby template ") + blueprintPath);
    co_return;
  }
  Engine::GameObject* lobby = Engine::Instantiate(original, _lobbyRoot.get());
  lobby->SetActive(true);
  // The template must carry a MinigameLobbyUI component, because the result is used unchecked.
  lobby->GetComponent<MinigameLobbyUI>()->Init(this, MinigameLobbyUI::kParkEntry, nullptr);
}

void PlaygroundLobbyUI::ActivateButtons() {
  StopPlaygroundDragging();
  // The park's session comes back with its scene loaded anew: the screen waits outside it.
  Engine::DontDestroyOnLoad(gameObject());
  // A repeated call replaces the pending wait, so one routine at most is left to show the buttons.
  if (_buttonsRoutine) StopCoroutine(_buttonsRoutine);
  _buttonsRoutine = StartCoroutine(ShowButtonsWhenParkIsBack());
}

Engine::Routine PlaygroundLobbyUI::ShowButtonsWhenParkIsBack() {
  if (_loadingObject) _loadingObject->SetActive(true);
  // An absolute time, so both waits share the 30 seconds: if the park is back after 12, voice chat
  // has 18 left.
  const float until = Engine::Time::time() + kReturnWaitSeconds;
  auto late = [until] { return Engine::Time::time() >= until; };
  co_await Engine::WaitUntil([late] { return ParkSessionIsBack() || late(); });
  co_await Engine::WaitUntil([late] { return VoiceManager::Instance()->IsJoined() || late(); });
  if (late()) Engine::Debug::LogWarning("The park session is not back; the playground buttons show anyway");
  _buttonsRoutine = {};
  // Undoes the DontDestroyOnLoad of ActivateButtons; from here the screen is unloaded with the
  // active scene again.
  Engine::SceneManager::MoveGameObjectToScene(gameObject(), Engine::SceneManager::GetActiveScene());
  if (_loadingObject) _loadingObject->SetActive(false);
  if (_root) _root->SetActive(true);
}

void PlaygroundLobbyUI::DeactivateButtons() {
  if (_loadingObject) _loadingObject->SetActive(false);
  if (_root) _root->SetActive(false);
}

void PlaygroundLobbyUI::OnDestroyThisObject() {
  Client::ActivateJoystick();
  Engine::Destroy(gameObject());
}

}  // namespace Plimora
