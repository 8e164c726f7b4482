// SessionMinigamePlayerController: one user's networked race player in a bump-race session, spawned
// by that user's client, which alone writes it: readiness, shown name, score, race time, finish and
// final rank. Its three remote calls carry readiness (from its input authority), the start of the
// countdown and the finish (from its state authority) to every client, the sender at once; a call
// from anyone else is refused by the session. On the owner's client it scores the run along the
// course every frame. Owned by its networked GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/NetworkString.h"
#include "engine/realtime/NetworkedProperty.h"
#include "engine/realtime/RpcMethod.h"

namespace Plimora {

class BumpyraceGame;

class SessionMinigamePlayerController : public Engine::NetworkBehaviour {
 public:
  using Text16 = Engine::NetworkString<Engine::_16>;
  static constexpr const char* kBlueprintPath = "Essentials/Blueprints/SessionMinigamePlayerController";
  // The course runs from z = 0 towards negative z; past this line the player has finished.
  static constexpr float kFinishLine = 535.0f;
  static constexpr float kFinishScore = 540.0f;
  static constexpr int kWaitingSeconds = 60;
  static constexpr int kWaitingEnd = 10;

  Engine::Networked<bool> IsReady{this, "IsReady"};
  Engine::Networked<Text16> Nickname{this, "Nickname"};
  Engine::Networked<std::int32_t> PlayerID{this, "PlayerID"};
  Engine::Networked<std::int32_t> UserSeqNo{this, "UserSeqNo"};
  Engine::Networked<float> Score{this, "Score"};
  Engine::Networked<float> Time{this, "Time"};
  Engine::Networked<bool> IsFinished{this, "IsFinished"};
  Engine::Networked<std::int32_t> FinalRank{this, "FinalRank"};
  Engine::Networked<bool> IsActivatedStartGameRoutine{this, "IsActivatedStartGameRoutine"};

  Engine::RpcMethod<SessionMinigamePlayerController, bool> SetIsReadyRpc{
      this, Engine::RpcSources::InputAuthority, Engine::RpcTargets::All, &SessionMinigamePlayerController::OnSetIsReady};
  Engine::RpcMethod<SessionMinigamePlayerController, std::int32_t> StartCountDownRpc{
      this, Engine::RpcSources::StateAuthority, Engine::RpcTargets::All,
      &SessionMinigamePlayerController::OnStartCountDown};
  Engine::RpcMethod<SessionMinigamePlayerController> AddFinishedPlayerRpc{
      this, Engine::RpcSources::StateAuthority, Engine::RpcTargets::All,
      &SessionMinigamePlayerController::OnAddFinishedPlayer};

  SessionMinigamePlayerController() = default;
  SessionMinigamePlayerController(const SessionMinigamePlayerController& other) : Engine::NetworkBehaviour(other) {}

  bool IsSpawnedHere() const { return _isSpawned; }
  // Ready as this client knows it: the call can arrive before the property does.
  bool IsReadyHere() const { return _readySeen || IsReady.Get(); }
  bool IsWaitingHere() const { return static_cast<bool>(_waitingRoutine); }
  // Finished as the owner knows it at once; elsewhere from the property.
  bool IsFinishedHere() const { return _finishedHere || IsFinished.Get(); }

  void Spawned() override;
  void Despawned(Engine::NetworkRunner* runner, bool hasState) override;
  void Render() override;

  void OnWaitingRoutine();
  void OnStopGameRoutine();
  void StartCountdown(std::int32_t startIndex);
  // The score step of one frame at the local player's z.
  void ScoreAt(float z);

 private:
  void OnSetIsReady(bool isReady);
  void OnStartCountDown(std::int32_t startIndex);
  void OnAddFinishedPlayer();
  Engine::Routine WaitingRoutine();
  BumpyraceGame* Game() const;

  bool _isSpawned = false;
  bool _readySeen = false;
  bool _finishedHere = false;
  Engine::Coroutine _waitingRoutine;
};

}  // namespace Plimora
