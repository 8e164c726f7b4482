/*
 * Runs one coroutine per visit to the trigger: it shuts the session runner down if one is up,
 * waits until it is down, then clones the lobby template and hands it the return pose. The
 * coroutine handle is the shared state: entering replaces it, leaving stops it, and the coroutine
 * empties it itself before it builds the lobby.
 */
#include "plimora/games/MinigameEntrance.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/games/MinigameLobbyUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

namespace {

// A missing manager or runner counts as down too, so with no session the lobby opens without a
// shutdown or a wait.
bool MinigameRunnerIsDown() {
  SessionManager* sessions = SessionManager::GetInstance();
  return !sessions || !sessions->SRunner() || sessions->SRunner()->IsShutdown();
}

}  // namespace

void MinigameEntrance::Start() {
  if (!RoadEducationTown::IsNull()) gameObject()->SetActive(false);
}

void MinigameEntrance::OnTriggerEnterEvent() {
  PlaygroundType::OnTriggerEnterEvent();
  CancelOpening();  // at most one lobby per entrance
  _enterRoutine = StartCoroutine(OpenLobbyRoutine());
}

void MinigameEntrance::OnTriggerExitEvent() {
  // A player who walked away before the session was down gets no lobby.
  CancelOpening();
  PlaygroundType::OnTriggerExitEvent();
}

void MinigameEntrance::CancelOpening() {
  if (_enterRoutine) StopCoroutine(_enterRoutine);
  _enterRoutine = {};
}

Engine::Routine MinigameEntrance::OpenLobbyRoutine() {
  if (!MinigameRunnerIsDown()) {
    SessionManager::Instance()->ShutDown({}, false);
    co_await Engine::WaitUntil(&MinigameRunnerIsDown);
  }
  _enterRoutine = {};
  const Engine::GameObject* original = ResourceManager::Load<Engine::GameObject>(LobbyBlueprintPath(), ".blueprint");
  if (!original) {
    Engine::Debug::LogError(std::string("No lobby template ") + LobbyBlueprintPath());
    co_return;
  }
  Engine::GameObject* lobby = Engine::Instantiate(original);
  lobby->SetActive(true);
  lobby->GetComponent<MinigameLobbyUI>()->Init(nullptr, MinigameLobbyUI::kTownEntry, _returnSpawnSetting.get());
  _uiObject = lobby;
}

}  // namespace Plimora
