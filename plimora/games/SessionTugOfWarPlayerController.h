// SessionTugOfWarPlayerController: one user's networked player in a tug-of-war session, spawned by
// that user's client, which alone writes it: readiness, taps, team and player id. Its remote calls
// carry taps (from its state authority) and readiness (from its input authority) to every client,
// the sender at once; the countdown call runs on its owner only. Owned by its networked GameObject;
// main thread only.
#pragma once

#include <cstdint>

#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/NetworkedProperty.h"
#include "engine/realtime/RpcMethod.h"

namespace Plimora {

class TugOfWarGame;

class SessionTugOfWarPlayerController : public Engine::NetworkBehaviour {
 public:
  static constexpr const char* kBlueprintPath = "Essentials/Blueprints/SessionTugOfWarPlayerController";

  Engine::Networked<bool> IsReady{this, "IsReady"};
  Engine::Networked<std::int32_t> TouchCount{this, "TouchCount"};
  Engine::Networked<std::int32_t> TeamIndex{this, "TeamIndex", 0, &SessionTugOfWarPlayerController::OnSeatChanged};
  Engine::Networked<std::int32_t> PlayerId{this, "PlayerId", 0, &SessionTugOfWarPlayerController::OnSeatChanged};

  Engine::RpcMethod<SessionTugOfWarPlayerController> AddTouchCountRpc{
      this, Engine::RpcSources::StateAuthority, Engine::RpcTargets::All,
      &SessionTugOfWarPlayerController::OnAddTouchCount};
  Engine::RpcMethod<SessionTugOfWarPlayerController, bool> SetIsReadyRpc{
      this, Engine::RpcSources::InputAuthority, Engine::RpcTargets::All, &SessionTugOfWarPlayerController::OnSetIsReady};
  Engine::RpcMethod<SessionTugOfWarPlayerController> StartCountdownRpc{
      this, Engine::RpcSources::StateAuthority, Engine::RpcTargets::StateAuthority,
      &SessionTugOfWarPlayerController::OnStartCountdown};

  SessionTugOfWarPlayerController() = default;
  SessionTugOfWarPlayerController(const SessionTugOfWarPlayerController& other) : Engine::NetworkBehaviour(other) {}

  bool IsSpawnedHere() const { return _isSpawned; }
  // Ready as this client knows it: the call can arrive before the property does.
  bool IsReadyHere() const { return _readySeen || IsReady.Get(); }
  void Spawned() override;
  void Despawned(Engine::NetworkRunner* runner, bool hasState) override;
  // Only the owner's client moves its user to the slot of that place in its team.
  void SetPosition(std::int32_t index);
  // A remote player's team and id arrive after its spawn: the seats and counts follow them.
  void OnSeatChanged();

 private:
  void OnAddTouchCount();
  void OnSetIsReady(bool isReady);
  void OnStartCountdown();
  TugOfWarGame* Game() const;

  bool _isSpawned = false;
  bool _readySeen = false;
};

}  // namespace Plimora
