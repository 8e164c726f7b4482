// BumpyraceGame: the race root of the bump-race scene, one per client and runner: it follows the
// race players of its session, starts the race from their readiness (a waiting count when the first
// of several is ready, at once when all are), keeps the players who finished in the order their
// finish reached this client, refreshes the live ranking every half second and hands the end to the
// race screen. No client decides for the others: each applies the same rules to the calls it gets.
// Owned by its GameObject in the race scene; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/realtime/INetworkRunnerCallbacks.h"
#include "engine/realtime/NetworkRunner.h"

namespace Plimora {

class BumpyraceIngameUI;
class SessionMinigamePlayerController;

class BumpyraceGame : public Engine::Behaviour, public Engine::INetworkRunnerCallbacks {
 public:
  using PlayerRefs = std::vector<Engine::Ref<SessionMinigamePlayerController>>;
  static constexpr const char* kBlueprintPath = "Blueprints/Minigame/BumpyraceGame";
  static constexpr std::int32_t MAX_PLAYERS_COUNT = 10;
  static constexpr float kRankRefreshSeconds = 0.5f;

  // Set in the scene.
  Engine::Ref<BumpyraceIngameUI> IngameUI;

  BumpyraceGame() = default;
  BumpyraceGame(const BumpyraceGame& other) : Engine::Behaviour(other), IngameUI(other.IngameUI) {}

  // The first race root made, or null.
  static BumpyraceGame* Instance();
  // The race root of that runner, or null.
  static BumpyraceGame* Find(const Engine::NetworkRunner* runner);

  void Awake() override;
  void OnDestroy() override;
  // Follows that runner's session (the running session's at creation).
  void Listen(Engine::NetworkRunner* runner);
  Engine::NetworkRunner* Runner() const { return _runner.get(); }

  void OnPlayerLeft(Engine::NetworkRunner* runner, Engine::PlayerRef player) override;
  void OnSceneLoadDone(Engine::NetworkRunner* runner) override;
  void OnShutdown(Engine::NetworkRunner* runner, Engine::ShutdownReason reason) override;

  SessionMinigamePlayerController* SpawnMinigameController(Engine::NetworkRunner* runner);
  void RefreshPlayerControllers();
  void OnCheckPlayersReadyState();
  void OnStartBumpyraceGameImmediately();
  void OnShowRankUI();
  void StartUpdatingRanks();
  bool CheckIfGameDone() const;
  void AddFinishedPlayer(SessionMinigamePlayerController* player);
  void CloseSession();
  void OpenSession();
  void OnExitMinigame();

  bool IsGameStarted() const { return _isGameStarted; }
  void SetGameStarted() { _isGameStarted = true; }
  bool IsUpdatingRanks() const { return static_cast<bool>(_rankRoutine); }
  const PlayerRefs& Players() const { return _players; }
  const PlayerRefs& FinishedControllers() const { return _finished; }
  // Where this client's own player stands: the client's player unless a test puts another there.
  Engine::Transform* LocalPlayerTransform() const;
  void TEST_SetLocalPlayerTransform(Engine::Transform* transform) { _localPlayer = transform; }

 private:
  Engine::Routine RankRefreshRoutine();

  Engine::Ref<Engine::NetworkRunner> _runner;
  bool _isGameStarted = false;
  PlayerRefs _players;
  PlayerRefs _finished;
  Engine::Coroutine _rankRoutine;
  Engine::Ref<Engine::Transform> _localPlayer;
};

}  // namespace Plimora
