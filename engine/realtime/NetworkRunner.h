// NetworkRunner: one client's runner of a shared-mode session, as a component. It starts or joins a
// session by name (an awaitable StartGame), joins custom lobbies for their session lists, spawns and
// despawns networked objects from registered templates, runs the network tick (FixedUpdateNetwork,
// change handlers, sending what changed) and each frame's render step, routes remote calls (static ones
// included), follows the networked scene and tells its callbacks. Its socket runs on its own thread; everything here runs on the main thread in the
// runner's Update. The runner's game object owns it.
//
//   auto* runner = runnerObject->AddComponent<Engine::NetworkRunner>();
//   StartGameResult r = co_await runner->StartGame({.SessionName = "DOWNTOWN", .Scene = 3});
//   runner->Spawn(avatarTemplate, std::nullopt, std::nullopt, runner->LocalPlayer());
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/realtime/INetworkRunnerCallbacks.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/RealtimeEndpoint.h"
#include "engine/realtime/RpcMethod.h"
#include "engine/realtime/SessionClient.h"
#include "engine/realtime/StartGameArgs.h"
#include "engine/realtime/StaticRpc.h"

namespace Engine {

class GameObject;
class NetworkSceneManagerDefault;

class NetworkRunner : public Behaviour, private Realtime::SessionEvents {
 public:
  NetworkRunner() = default;
  NetworkRunner(const NetworkRunner& other)
      : Behaviour(other), endpoint_(other.endpoint_), idleTimeout_(other.idleTimeout_) {}
  ~NetworkRunner() override;

  // Where runners connect unless told otherwise; configuration sets it once.
  static void SetDefaultEndpoint(RealtimeEndpoint endpoint);
  static RealtimeEndpoint DefaultEndpoint();
  void SetEndpoint(RealtimeEndpoint endpoint) { endpoint_ = std::move(endpoint); }
  // How long the link may stay silent before the session ends with CloudTimeout (10 s).
  void TEST_SetIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }

  Task<StartGameResult> StartGame(StartGameArgs args);
  // Leaves any session and lists the sessions of the custom lobby through OnSessionListUpdated; the
  // access token is the signed-in user's, as for a start.
  Task<StartGameResult> JoinSessionLobby(std::string lobbyName, std::string accessToken);
  void Shutdown(bool destroyGameObject = true, ShutdownReason reason = ShutdownReason::Ok);

  bool IsRunning() const { return running_; }
  bool IsShutdown() const { return !running_ && !starting_; }
  bool IsInSessionLobby() const { return inLobby_; }
  PlayerRef LocalPlayer() const { return client_ ? client_->LocalPlayer() : PlayerRef(); }
  bool IsSharedModeMasterClient() const;
  // Who the master client is as the server last said; none outside a session.
  PlayerRef MasterClient() const;
  std::vector<PlayerRef> ActivePlayers() const;
  // The backend's user number of a player of the running session, as the server verified it.
  std::optional<int32_t> GetPlayerUserId(PlayerRef player) const;
  Engine::SessionInfo SessionInfo() const;
  ConnectionType CurrentConnectionType() const;
  int32_t CurrentScene() const { return running_ ? scene_ : -1; }
  // The master client changes the networked scene for everyone; it starts loading here at once.
  void SetActiveScene(int32_t sceneIndex);
  void SetSessionIsOpen(bool isOpen);
  void UpdateSessionProperties(const std::map<std::string, int32_t>& properties);
  int32_t Tick() const { return tick_; }
  int32_t TickRate() const { return client_ ? client_->TickRate() : 30; }
  float DeltaTime() const { return 1.0f / static_cast<float>(TickRate()); }

  // Spawns a copy of a registered template; null (logged) outside a session or for an unknown template.
  NetworkObject* Spawn(const GameObject* prefab, std::optional<Vector3> position = std::nullopt,
                       std::optional<Quaternion> rotation = std::nullopt, PlayerRef inputAuthority = {});
  NetworkObject* Spawn(const NetworkObject* prefab, std::optional<Vector3> position = std::nullopt,
                       std::optional<Quaternion> rotation = std::nullopt, PlayerRef inputAuthority = {});
  // Only the state authority despawns; anyone else is refused with a log line.
  void Despawn(NetworkObject* object);
  NetworkObject* FindObject(NetworkId id) const;
  std::vector<NetworkObject*> Objects() const;
  // Every client receives every object of the session; the flag is kept for whoever asks.
  void SetPlayerAlwaysInterested(PlayerRef player, NetworkObject* object, bool always);
  bool IsPlayerAlwaysInterested(PlayerRef player, const NetworkObject* object) const;

  void AddCallbacks(INetworkRunnerCallbacks* callbacks);
  void RemoveCallbacks(INetworkRunnerCallbacks* callbacks);

  void Update() override;
  void OnDestroy() override;

  // For RpcMethod, NetworkObject and the scene manager.
  void SendRpc(NetworkObject& object, NetworkBehaviour& behaviour, RpcMethodBase& rpc, std::vector<uint8_t> args,
               const std::function<void(RpcInfo)>& runHere);
  // For StaticRpc: sends the call to the session's other members when connected.
  void SendStaticRpc(StaticRpcBase& rpc, std::vector<uint8_t> args);
  void OnObjectDestroyed(NetworkObject& object);
  void OnSceneLoaded(int32_t sceneIndex);

 private:
  struct Listener {
    INetworkRunnerCallbacks* callbacks;
    Ref<Component> component;  // set when the listener is a component: a destroyed one is skipped
  };

  // SessionEvents
  void OnStarted(bool ok, ShutdownReason reason, const std::string& error) override;
  void OnPlayerJoined(PlayerRef player) override;
  void OnPlayerLeft(PlayerRef player) override;
  void OnObjectSpawned(Realtime::ObjectBlock& block) override;
  void OnObjectDespawned(Realtime::ObjectBlock& block) override;
  void OnObjectChanged(Realtime::ObjectBlock& block) override;
  void OnRpc(const Realtime::RpcDeliveryMsg& msg) override;
  void OnSceneChanged(int32_t sceneIndex) override;
  void OnLobbyJoined(bool ok, const std::string& lobby) override;
  void OnSessionList(const std::vector<Engine::SessionInfo>& sessions) override;
  void OnConnectionLost(Realtime::CloseCause cause) override;

  void Notify(const std::function<void(INetworkRunnerCallbacks&)>& call);
  void RegisterOwnCallbacks();
  Realtime::SessionClient& Client();
  void RunTick();
  void RunRender();
  void OnStaticRpc(const Realtime::RpcDeliveryMsg& msg);
  void BeginSceneLoad(int32_t sceneIndex);
  void Materialize(Realtime::ObjectBlock& block);
  NetworkObject* Attach(GameObject* copy, Realtime::ObjectBlock* block);
  void DespawnAllLocally();
  bool HasRole(const NetworkObject& object, PlayerRef player, uint8_t roles) const;
  void Complete(std::optional<TaskCompletionSource<StartGameResult>>& source, StartGameResult result);

  RealtimeEndpoint endpoint_ = DefaultEndpoint();
  std::chrono::milliseconds idleTimeout_{10000};
  std::unique_ptr<Realtime::SessionClient> client_;
  std::vector<Listener> listeners_;
  bool running_ = false;
  bool starting_ = false;
  bool inLobby_ = false;
  int32_t scene_ = -1;
  std::optional<int32_t> sceneToLoad_;
  bool loadingScene_ = false;
  Ref<NetworkSceneManagerDefault> sceneManager_;
  int32_t tick_ = 0;
  double tickClock_ = 0;
  std::map<uint32_t, Ref<NetworkObject>> objects_;
  std::vector<uint32_t> pendingRemote_;  // received while the networked scene loads
  std::set<std::pair<int32_t, uint32_t>> alwaysInterested_;
  std::optional<TaskCompletionSource<StartGameResult>> startTask_;
  std::optional<TaskCompletionSource<StartGameResult>> lobbyTask_;
  std::vector<std::pair<TaskCompletionSource<StartGameResult>, StartGameResult>> completions_;
};

}  // namespace Engine
