// SessionCallback: the app's listener on the session runner's object. On the master client's own join it
// spawns the session's one guest manager; at the first networked scene load of a session it spawns this
// client's avatar spawner and fades the loading screen out; it reacts to the shutdown reasons (a service
// time-out reconnects) and hands custom-lobby session lists on. Each frame it watches the connection: a
// connection that was up and falls to none reconnects. Both templates are found by their network prefab
// paths (SessionNetworkPrefabs). Owned by the runner's GameObject; main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/realtime/INetworkRunnerCallbacks.h"
#include "plimora/session/SessionAvatarSpawnerController.h"

namespace Plimora {


class SessionCallback : public Engine::Behaviour, public Engine::INetworkRunnerCallbacks {
 public:
  SessionCallback() = default;
  SessionCallback(const SessionCallback& other) : Engine::Behaviour(other) {}

  // This client's spawned avatar spawner, or null.
  SessionAvatarSpawnerController* Spawner() const { return _spawnedObj.get(); }
  void SetSpawner(SessionAvatarSpawnerController* spawner) { _spawnedObj = spawner; }
  bool ConnectionTypeChanged() const { return connectionTypeChanged; }

  // Run once when the service reports the shutdown.
  std::function<void()> OnShutDownAction;
  std::function<void(const std::vector<Engine::SessionInfo>&)> OnSessionListUpdatedEvent;

  void OnPlayerJoined(Engine::NetworkRunner* runner, Engine::PlayerRef player) override;
  void OnPlayerLeft(Engine::NetworkRunner* runner, Engine::PlayerRef player) override;
  void OnShutdown(Engine::NetworkRunner* runner, Engine::ShutdownReason reason) override;
  void OnSessionListUpdated(Engine::NetworkRunner* runner, const std::vector<Engine::SessionInfo>& sessions) override;
  void OnSceneLoadDone(Engine::NetworkRunner* runner) override;
  void OnSceneLoadStart(Engine::NetworkRunner* runner) override;

  void Update() override;

 private:
  Engine::Ref<SessionAvatarSpawnerController> _spawnedObj;
  bool connectionTypeChanged = false;
};

}  // namespace Plimora
