/*
 * Runs one client's side of a race: it registers the race root, follows the runner's events,
 * collects the player controllers and moves from readiness to countdown to final ranking.
 * RefreshPlayerControllers rebuilds the player list, on which the ready check, the ranking and the
 * end check all work. Finished players are kept in a separate list that supplies the final order.
 * A coroutine repeats the ranking until the race is done or OnExitMinigame stops it.
 */
#include "plimora/games/BumpyraceGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/games/BumpyraceIngameUI.h"
#include "plimora/games/SessionMinigamePlayerController.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionRunner.h"

namespace Plimora {

namespace {

// Holds plain pointers in order of creation; Awake adds and OnDestroy removes, so an entry never
// outlives its race root.
std::vector<BumpyraceGame*>& LiveRaces() {
  static std::vector<BumpyraceGame*> live;
  return live;
}

}  // namespace

BumpyraceGame* BumpyraceGame::Instance() { return LiveRaces().empty() ? nullptr : LiveRaces().front(); }

BumpyraceGame* BumpyraceGame::Find(const Engine::NetworkRunner* runner) {
  if (!runner) return nullptr;
  for (BumpyraceGame* race : LiveRaces())
    if (race->Runner() == runner) return race;
  return nullptr;
}

void BumpyraceGame::Awake() {
  LiveRaces().push_back(this);
  _isGameStarted = false;
  _finished.clear();
  if (SessionManager* sessions = SessionManager::GetInstance())
    if (SessionRunner* runner = sessions->SRunner()) Listen(runner->Runner());
}

void BumpyraceGame::OnDestroy() {
  std::erase(LiveRaces(), this);
  Listen(nullptr);
}

void BumpyraceGame::Listen(Engine::NetworkRunner* runner) {
  // Leaves the former runner before joining the next, so that only one runner calls this object.
  // Passing null just detaches, which OnDestroy needs because the runner would otherwise keep a
  // pointer to a destroyed race.
  if (_runner) _runner->RemoveCallbacks(this);
  _runner = runner;
  if (runner) runner->AddCallbacks(this);
}

void BumpyraceGame::OnPlayerLeft(Engine::NetworkRunner*, Engine::PlayerRef) { RefreshPlayerControllers(); }

void BumpyraceGame::OnSceneLoadDone(Engine::NetworkRunner* runner) {
  if (Client* client = Client::GetInstance()) client->OnEnterMinigame();
  SessionMinigamePlayerController* mine = SpawnMinigameController(runner);
  // The controller may be null here, when there is no runner or template or the spawn failed.
  if (IngameUI) IngameUI->SetMinigamePlayerController(mine);
}

void BumpyraceGame::OnShutdown(Engine::NetworkRunner*, Engine::ShutdownReason) {
  if (Client* client = Client::GetInstance()) client->OnExitMinigame();
}

SessionMinigamePlayerController* BumpyraceGame::SpawnMinigameController(Engine::NetworkRunner* runner) {
  if (!runner) return nullptr;
  const Engine::GameObject* prefab = Engine::NetworkPrefabTable::Find(SessionMinigamePlayerController::kBlueprintPath);
  if (!prefab) {
    Engine::Debug::LogError("No race player template");
    return nullptr;
  }
  Engine::NetworkObject* object = runner->Spawn(prefab, std::nullopt, std::nullopt, runner->LocalPlayer());
  return object ? object->GetComponent<SessionMinigamePlayerController>() : nullptr;
}

void BumpyraceGame::RefreshPlayerControllers() {
  // Rebuilt from the runner's objects each time, so players who left or were disabled drop out
  // without separate bookkeeping.
  _players.clear();
  if (Engine::NetworkRunner* runner = Runner()) {
    for (Engine::NetworkObject* object : runner->Objects()) {
      auto* player = object ? object->GetComponent<SessionMinigamePlayerController>() : nullptr;
      if (player && player->isActiveAndEnabled() && player->IsSpawnedHere()) _players.emplace_back(player);
    }
  }
  if (IngameUI) IngameUI->SetPlayersCount(static_cast<std::int32_t>(_players.size()));
  // The tenth player closes the session; if one leaves before the start, the count of 9 opens it
  // again. After SetGameStarted a smaller count no longer reopens it.
  if (static_cast<std::int32_t>(_players.size()) == MAX_PLAYERS_COUNT)
    CloseSession();
  else if (!_isGameStarted)
    OpenSession();
}

void BumpyraceGame::OnCheckPlayersReadyState() {
  std::vector<SessionMinigamePlayerController*> ready;
  for (const auto& player : _players)
    if (player && player->IsReadyHere()) ready.push_back(player.get());
  // With three players, one ready starts the waiting routine, two change nothing and three start
  // the race. A player alone in the session skips the wait, since one of one is already everybody.
  if (ready.size() == 1 && _players.size() > 1) {
    ready.front()->OnWaitingRoutine();
    return;
  }
  if (ready.size() != _players.size()) return;
  // The routines run on every client, whatever the owner's flag says yet.
  for (const auto& player : _players)
    if (player) player->OnStopGameRoutine();
  OnStartBumpyraceGameImmediately();
}

void BumpyraceGame::OnStartBumpyraceGameImmediately() {
  Engine::Debug::Trace("시작");
  // Closed before the countdown begins, so that nobody joins a race about to start. Each client
  // then starts the count on its own controller.
  CloseSession();
  if (IngameUI)
    if (SessionMinigamePlayerController* mine = IngameUI->MinigamePlayerController()) mine->StartCountDownRpc(0);
}

void BumpyraceGame::OnShowRankUI() {
  if (IngameUI) IngameUI->InitPlayersList(_players);
}

void BumpyraceGame::StartUpdatingRanks() {
  // The handle guards against a second loop, so repeated calls are harmless.
  if (!_rankRoutine) _rankRoutine = StartCoroutine(RankRefreshRoutine());
}

Engine::Routine BumpyraceGame::RankRefreshRoutine() {
  while (true) {
    if (CheckIfGameDone()) {
      // Cleared first, so ranks no longer count as updating when the final ranking is shown.
      _rankRoutine = {};
      if (IngameUI) IngameUI->ShowTopRankingUI(_finished);
      co_return;
    }
    if (IngameUI) IngameUI->UpdatePlayersList(_players);
    co_await Engine::WaitForSeconds(kRankRefreshSeconds);
  }
}

bool BumpyraceGame::CheckIfGameDone() const {
  Engine::NetworkRunner* runner = Runner();
  if (!runner) return false;
  const auto finished = std::count_if(_players.begin(), _players.end(), [](const auto& player) {
    return player && player->isActiveAndEnabled() && player->IsFinished.Get();
  });
  // Compared with the runner's active players, not with _players, so someone connected whose
  // controller is not yet listed holds the end back: 3 finished of 4 active is not done.
  return static_cast<std::size_t>(finished) == runner->ActivePlayers().size();
}

void BumpyraceGame::AddFinishedPlayer(SessionMinigamePlayerController* player) {
  if (!player) return;
  // A repeated report keeps the first place: A, B, A gives A, B.
  if (std::none_of(_finished.begin(), _finished.end(), [&](const auto& known) { return known.get() == player; }))
    _finished.emplace_back(player);
}

void BumpyraceGame::CloseSession() {
  if (Engine::NetworkRunner* runner = Runner()) runner->SetSessionIsOpen(false);
}

void BumpyraceGame::OpenSession() {
  if (Engine::NetworkRunner* runner = Runner()) runner->SetSessionIsOpen(true);
}

void BumpyraceGame::OnExitMinigame() {
  // Without this stop the loop would go on refreshing the ranking after the player has left the
  // race.
  if (_rankRoutine) StopCoroutine(_rankRoutine);
  _rankRoutine = {};
}

Engine::Transform* BumpyraceGame::LocalPlayerTransform() const {
  if (_localPlayer) return _localPlayer.get();
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  return player ? player->transform() : nullptr;
}

}  // namespace Plimora
