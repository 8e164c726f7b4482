// TugOfWarGame: the game root of the tug-of-war scene, one per client and runner: it seats red in
// slots 0 to 4 and blue in 5 to 9 by player id, starts when everybody is ready and both teams have
// members, tallies the taps it receives into the rope and decides this user's result from its own
// tallies. The session's master client alone publishes the team counts. Owned by its GameObject in
// the scene; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/realtime/INetworkRunnerCallbacks.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/games/SessionTugOfWarPlayerController.h"

namespace Plimora {

class MissionInteraction;
class SessionTugOfWarPlayerController;
class TugOfWarIngameUI;

class TugOfWarGame : public Engine::Behaviour, public Engine::INetworkRunnerCallbacks {
 public:
  using PlayerRefs = std::vector<Engine::Ref<SessionTugOfWarPlayerController>>;
  static constexpr const char* kBlueprintPath = "Blueprints/Minigame/TugOfWarGame";
  static constexpr std::int32_t MAX_PLAYERS_COUNT = 10;
  static constexpr std::int32_t kTeamSlots = 5;
  static constexpr std::int32_t kStartTally = 10;
  static constexpr float kLoseReleaseSeconds = 2.0f;

  // Set in the scene.
  Engine::Ref<TugOfWarIngameUI> IngameUI;
  std::vector<Engine::Ref<Engine::Transform>> PlayerParentsTransform;
  std::vector<Engine::Ref<Engine::Transform>> _spawnPoints;
  Engine::Ref<Engine::Animator> _ropeAnimator;
  Engine::Ref<Engine::GameObject> _signObject;
  Engine::Ref<MissionInteraction> _mission;

  TugOfWarGame() = default;
  TugOfWarGame(const TugOfWarGame& other);

  static TugOfWarGame* Instance();
  static TugOfWarGame* Find(const Engine::NetworkRunner* runner);

  void Awake() override;
  void Start() override;
  // The rope at the start, even: its "Start" trigger and "Blend" 0.5. Run at creation and again by a
  // field built after it.
  void ResetRope();
  void OnDestroy() override;
  void Update() override;
  void Listen(Engine::NetworkRunner* runner);
  Engine::NetworkRunner* Runner() const { return _runner.get(); }

  void OnPlayerLeft(Engine::NetworkRunner* runner, Engine::PlayerRef player) override;
  void OnSceneLoadDone(Engine::NetworkRunner* runner) override;
  void OnShutdown(Engine::NetworkRunner* runner, Engine::ShutdownReason reason) override;

  void RefreshPlayerControllers();
  void UpdateSessionProperties();
  void UpdateTouchCount(std::int32_t teamIndex);
  void UpdateRopeAnimation();
  void OnCheckPlayersReadyState();
  void OnStartGame();
  void OnFinishGame();
  void Win();
  void Lose();
  void SetParentNull();
  void OnSetAvatarPosition(std::int32_t teamIndex, std::int32_t index);
  void CloseSession();
  void OpenSession();

  bool IsGameStarted() const { return _isGameStarted; }
  void SetGameStarted() { _isGameStarted = true; }
  const PlayerRefs& Players() const { return _players; }
  SessionTugOfWarPlayerController* LocalPlayer() const { return _localPlayer.get(); }
  std::int32_t RedTeamMembersCount() const { return _redCount; }
  std::int32_t BlueTeamMembersCount() const { return _blueCount; }
  std::int32_t RedTally() const { return _redTally; }
  std::int32_t BlueTally() const { return _blueTally; }
  // The local user's slot, 0 to 9; -1 while unseated.
  std::int32_t PlayerId() const { return _playerId; }
  // This client's own player: the client's player unless a test puts another there.
  Engine::Transform* LocalPlayerTransform() const;
  void TEST_SetLocalPlayerTransform(Engine::Transform* transform) { _localBody = transform; }

 private:
  Engine::Routine ReleaseAfterLoss();

  Engine::Ref<Engine::NetworkRunner> _runner;
  bool _isGameStarted = false;
  bool _wasMaster = false;
  PlayerRefs _players;
  Engine::Ref<SessionTugOfWarPlayerController> _localPlayer;
  std::int32_t _redCount = 0;
  std::int32_t _blueCount = 0;
  std::int32_t _redTally = kStartTally;
  std::int32_t _blueTally = kStartTally;
  std::int32_t _playerId = -1;
  Engine::Ref<Engine::Transform> _localBody;
};

}  // namespace Plimora
