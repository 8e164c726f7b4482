// IndoorBase: the common part of the studio's networked places (the drama house and the Tandem
// studio): it listens to the running session's runner for as long as it lives, logs the runner's
// events, hands the place to the go-out pair of the overlay on its first frame, and takes the player
// back to the host's town or to the studio lobby entrance. Owned by its GameObject in the place's
// scene; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/realtime/INetworkRunnerCallbacks.h"
#include "engine/realtime/NetworkRunner.h"

namespace Plimora {

class IndoorBase : public Engine::Behaviour, public Engine::INetworkRunnerCallbacks {
 public:
  static constexpr const char* OLU_GotoTownOrOut = "Blueprints/UI/ScreenUI/OLU_GotoTownOrOut";
  static constexpr const char* kOutdoorSpawnPoint = "OutdoorSpawnPoint";
  static constexpr const char* kTempPlaneSpawnPoint = "TempPlaneSpawnPoint";

  IndoorBase() = default;
  // A copy listens to the runner it finds when it wakes.
  IndoorBase(const IndoorBase& other) : Engine::Behaviour(other) {}

  void Awake() override;
  void OnDestroy() override;
  void Start() override;

  void OnPlayerJoined(Engine::NetworkRunner* runner, Engine::PlayerRef player) override;
  void OnPlayerLeft(Engine::NetworkRunner* runner, Engine::PlayerRef player) override;
  void OnShutdown(Engine::NetworkRunner* runner, Engine::ShutdownReason reason) override;
  void OnConnectedToServer(Engine::NetworkRunner* runner) override;
  void OnDisconnectedFromServer(Engine::NetworkRunner* runner) override;
  void OnConnectFailed(Engine::NetworkRunner* runner, const std::string& reason) override;
  void OnSceneLoadStart(Engine::NetworkRunner* runner) override;
  void OnSceneLoadDone(Engine::NetworkRunner* runner) override;

  void MoveToTown();
  void MoveToIntoLobby();

  // The runner the place listens to; null outside a session.
  Engine::NetworkRunner* Runner() const { return _runner.get(); }
  // Another user's client of the same process listens through its own runner.
  void TEST_UseRunner(Engine::NetworkRunner* runner);

 private:
  void Listen(Engine::NetworkRunner* runner);

  Engine::Ref<Engine::NetworkRunner> _runner;
};

}  // namespace Plimora
