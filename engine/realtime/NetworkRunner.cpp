// NetworkRunner, in sections:
//   [start and shutdown]  StartGame, JoinSessionLobby, Shutdown, the session events of both
//   [frame and tick]      Update, the network tick, the networked scene
//   [objects]             Spawn, Despawn, remote objects, change detection
//   [remote calls]        sending with sender checks, receiving with the real sender checked
#include "engine/realtime/NetworkRunner.h"

#include <algorithm>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkSceneManagerDefault.h"

namespace Engine {

using namespace Realtime;

namespace {

// Guards the default endpoint. A runner copies the default when it is constructed, so a later
// change does not reach runners that exist already.
std::mutex endpointMutex;
RealtimeEndpoint defaultEndpoint;

// Ticks run at most this many times a frame, so that a long frame does not snowball.
constexpr int kMaxTicksPerFrame = 5;

}  // namespace

void NetworkRunner::SetDefaultEndpoint(RealtimeEndpoint endpoint) {
  std::lock_guard lock(endpointMutex);
  defaultEndpoint = std::move(endpoint);
}

RealtimeEndpoint NetworkRunner::DefaultEndpoint() {
  std::lock_guard lock(endpointMutex);
  return defaultEndpoint;
}

NetworkRunner::~NetworkRunner() = default;

// ---- [start and shutdown] ------------------------------------------------------------------------

SessionClient& NetworkRunner::Client() {
  // The client is made at first use and then kept, so the endpoint and idle timeout must be set
  // before the first StartGame or JoinSessionLobby.
  if (!client_) {
    SessionClient::Settings settings;
    settings.host = endpoint_.host;
    settings.port = endpoint_.port;
    settings.idleTimeout = idleTimeout_;
    client_ = std::make_unique<SessionClient>(settings);
  }
  return *client_;
}

void NetworkRunner::RegisterOwnCallbacks() {
  // Every start repeats this search; AddCallbacks skips listeners it already holds, so none is
  // told twice.
  for (Component* c : gameObject()->components())
    if (auto* cb = dynamic_cast<INetworkRunnerCallbacks*>(c)) AddCallbacks(cb);
}

// Returns at once with a task that is completed later, by OnStarted when the answer arrives or by
// Shutdown if that comes first.
Task<StartGameResult> NetworkRunner::StartGame(StartGameArgs args) {
  TaskCompletionSource<StartGameResult> source;
  if (running_ || starting_) {
    // The refusal goes to a local source, leaving startTask_ of the start in progress untouched.
    source.TrySetResult({false, ShutdownReason::Error, "the runner is running already"});
    return source.GetTask();
  }
  RegisterOwnCallbacks();
  DespawnAllLocally();
  StartGameMsg msg;
  msg.gameMode = static_cast<uint8_t>(args.GameMode);
  msg.sessionName = args.SessionName;
  msg.sceneIndex = args.Scene;
  msg.lobbyName = args.CustomLobbyName;
  msg.playerCount = args.PlayerCount.value_or(0);
  msg.properties = args.SessionProperties;
  msg.token = std::move(args.AccessToken);
  sceneManager_ = args.SceneManager;
  starting_ = true;
  inLobby_ = false;
  tick_ = 0;
  tickClock_ = 0;
  startTask_ = source;
  Client().Start(msg);
  return source.GetTask();
}

Task<StartGameResult> NetworkRunner::JoinSessionLobby(std::string lobbyName, std::string accessToken) {
  TaskCompletionSource<StartGameResult> source;
  if (starting_) {
    source.TrySetResult({false, ShutdownReason::Error, "a session is starting"});
    return source.GetTask();
  }
  RegisterOwnCallbacks();
  // This has to come before lobbyTask_ is stored: Shutdown completes any waiting lobby task as
  // shut down, which would fail the new join. The game object is kept, since the runner goes on to
  // use it.
  if (running_) Shutdown(false, ShutdownReason::Ok);
  lobbyTask_ = source;
  Client().JoinLobby(lobbyName, accessToken);
  return source.GetTask();
}

void NetworkRunner::OnStarted(bool ok, ShutdownReason reason, const std::string& error) {
  starting_ = false;
  if (!ok) {
    Debug::LogWarning("NetworkRunner: start refused (" + std::string(ToString(reason)) + "): " + error);
    Complete(startTask_, {false, reason, error});
    // Every refused start ends in OnShutdown; OnConnectFailed is added just for the general Error
    // reason.
    if (reason == ShutdownReason::Error) Notify([&](INetworkRunnerCallbacks& c) { c.OnConnectFailed(this, error); });
    Notify([&](INetworkRunnerCallbacks& c) { c.OnShutdown(this, reason); });
    return;
  }
  running_ = true;
  Complete(startTask_, {true, ShutdownReason::Ok, {}});
  Notify([&](INetworkRunnerCallbacks& c) { c.OnConnectedToServer(this); });
  // Only noted here; Update begins the load after Poll returns. Whoever awaits StartGame resumes
  // later still, at the end of that Update, when OnSceneLoadStart has already been raised.
  sceneToLoad_ = client_->SceneIndex();
}

void NetworkRunner::OnLobbyJoined(bool ok, const std::string& lobby) {
  inLobby_ = ok;
  Complete(lobbyTask_, {ok, ok ? ShutdownReason::Ok : ShutdownReason::Error, ok ? "" : "cannot join lobby " + lobby});
}

void NetworkRunner::OnSessionList(const std::vector<Engine::SessionInfo>& sessions) {
  Notify([&](INetworkRunnerCallbacks& c) { c.OnSessionListUpdated(this, sessions); });
}

void NetworkRunner::OnConnectionLost(CloseCause cause) {
  // Outside a running session neither a disconnect nor a shutdown is announced here. A waiting
  // lobby join gets the failure, and Complete does nothing when there is none.
  if (!running_) {
    inLobby_ = false;
    Complete(lobbyTask_, {false, ShutdownReason::Error, "connection lost"});
    return;
  }
  if (cause == CloseCause::TimedOut) {
    Shutdown(false, ShutdownReason::CloudTimeout);
    return;
  }
  // For other causes the session is not ended here: running_ stays true, while
  // CurrentConnectionType reports None for as long as the client is not connected.
  Notify([&](INetworkRunnerCallbacks& c) { c.OnDisconnectedFromServer(this); });
}

void NetworkRunner::Shutdown(bool destroyGameObject, ShutdownReason reason) {
  // Read before the flags are cleared, so a second Shutdown does not raise OnShutdown again. With
  // the flags cleared before the callbacks, a listener already sees the runner as shut down.
  bool wasActive = running_ || starting_ || inLobby_;
  DespawnAllLocally();
  if (client_) client_->Leave();
  running_ = starting_ = inLobby_ = false;
  loadingScene_ = false;
  sceneToLoad_.reset();
  Complete(startTask_, {false, reason, "shut down"});
  Complete(lobbyTask_, {false, reason, "shut down"});
  if (wasActive) Notify([&](INetworkRunnerCallbacks& c) { c.OnShutdown(this, reason); });
  if (destroyGameObject) Destroy(gameObject());
}

void NetworkRunner::OnDestroy() {
  if (running_ || starting_ || inLobby_) Shutdown(false, ShutdownReason::Ok);
  // No further Update will deliver the queued results, including those Shutdown has just queued,
  // so they are handed out here to keep awaiters from waiting forever.
  for (auto& [source, result] : completions_) source.TrySetResult(result);
  completions_.clear();
}

void NetworkRunner::Complete(std::optional<TaskCompletionSource<StartGameResult>>& source, StartGameResult result) {
  if (!source) return;
  // Awaiters resume after this frame's events, never in the middle of them.
  completions_.emplace_back(*source, std::move(result));
  // Emptying the source makes each task complete once: a Shutdown after a successful start finds
  // nothing left to fail.
  source.reset();
}

void NetworkRunner::Notify(const std::function<void(INetworkRunnerCallbacks&)>& call) {
  // Callbacks may add or remove listeners, so the loop runs over a copy and looks each one up in
  // the live list before calling it. One added meanwhile hears from the next event on.
  std::vector<Listener> listeners = listeners_;
  for (const Listener& l : listeners) {
    bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                  [&](const Listener& x) { return x.callbacks == l.callbacks; });
    // A non-zero slot says the listener was registered as a component; if its reference is now
    // empty, the component is destroyed and must not be called. Other listeners have slot 0 and
    // pass.
    if (!stillThere || (l.component.Id().slot != 0 && !l.component)) continue;
    call(*l.callbacks);
  }
}

void NetworkRunner::AddCallbacks(INetworkRunnerCallbacks* callbacks) {
  if (!callbacks) return;
  for (const Listener& l : listeners_)
    if (l.callbacks == callbacks) return;
  // The cast gives null for a listener that is no component. Notify cannot notice when such a one
  // dies, so it must call RemoveCallbacks before it goes.
  listeners_.push_back({callbacks, dynamic_cast<Component*>(callbacks)});
}

void NetworkRunner::RemoveCallbacks(INetworkRunnerCallbacks* callbacks) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [&](const Listener& l) { return l.callbacks == callbacks; }),
                   listeners_.end());
}

void NetworkRunner::OnPlayerJoined(PlayerRef player) {
  Notify([&](INetworkRunnerCallbacks& c) { c.OnPlayerJoined(this, player); });
}

void NetworkRunner::OnPlayerLeft(PlayerRef player) {
  Notify([&](INetworkRunnerCallbacks& c) { c.OnPlayerLeft(this, player); });
}

PlayerRef NetworkRunner::MasterClient() const { return running_ ? client_->MasterClient() : PlayerRef(); }

bool NetworkRunner::IsSharedModeMasterClient() const {
  return running_ && client_->MasterClient() == client_->LocalPlayer();
}

std::optional<int32_t> NetworkRunner::GetPlayerUserId(PlayerRef player) const {
  return running_ ? client_->UserOf(player) : std::nullopt;
}

std::vector<PlayerRef> NetworkRunner::ActivePlayers() const { return running_ ? client_->Players() : std::vector<PlayerRef>{}; }

Engine::SessionInfo NetworkRunner::SessionInfo() const {
  if (!running_) return {};
  // The player count comes from the client's current player list; the other values are those of
  // the stored session info.
  const Engine::SessionInfo& i = client_->Info();
  return Engine::SessionInfo(i.Name(), i.LobbyName(), static_cast<int32_t>(client_->Players().size()), i.MaxPlayers(),
                             i.IsOpen(), i.IsVisible(), i.Properties());
}

ConnectionType NetworkRunner::CurrentConnectionType() const {
  return running_ && client_->IsConnected() ? ConnectionType::Direct : ConnectionType::None;
}

void NetworkRunner::SetSessionIsOpen(bool isOpen) {
  // Calls from anyone but the master client are dropped without a log line.
  if (IsSharedModeMasterClient()) client_->SetSessionOpen(isOpen);
}

void NetworkRunner::UpdateSessionProperties(const std::map<std::string, int32_t>& properties) {
  if (IsSharedModeMasterClient()) client_->UpdateSessionProperties(properties);
}

// ---- [frame and tick] ----------------------------------------------------------------------------

void NetworkRunner::Update() {
  // Poll calls the session events on this runner, so what the server sent is handled before the
  // scene load and the ticks below.
  if (client_) client_->Poll(*this);
  if (sceneToLoad_) {
    int32_t scene = *sceneToLoad_;
    sceneToLoad_.reset();
    BeginSceneLoad(scene);
  }
  if (running_ && !loadingScene_) {
    // Unscaled time keeps the ticks going when game time is slowed or paused. At 30 ticks a
    // second, a frame of 0.05 s runs one tick and carries about 0.017 s over to the next frame.
    tickClock_ += Time::unscaledDeltaTime();
    double step = 1.0 / TickRate();
    // running_ is tested each round because a tick may shut the session down.
    for (int n = 0; tickClock_ >= step && n < kMaxTicksPerFrame && running_; ++n) {
      tickClock_ -= step;
      RunTick();
    }
    // A backlog beyond the tick limit is dropped: after a frame of 0.25 s five ticks use about
    // 0.167 s, and the remaining 0.083 s, more than a step, is cleared instead of caught up.
    if (tickClock_ > step) tickClock_ = 0;
    RunRender();
  }
  // Moved out first because a resumed awaiter may start or shut down and queue new results; those
  // wait for the next Update.
  auto completions = std::move(completions_);
  completions_.clear();
  for (auto& [source, result] : completions) source.TrySetResult(result);
}

void NetworkRunner::RunTick() {
  ++tick_;
  for (NetworkObject* o : Objects())
    for (NetworkBehaviour* b : o->Behaviours())
      if (o->IsValid() && b->isActiveAndEnabled()) b->FixedUpdateNetwork();
  // Handlers run after every behaviour has ticked and before SendChanges, so they see the finished
  // tick and their own writes can go out with it.
  for (NetworkObject* o : Objects()) o->DetectChanges();
  if (running_) client_->SendChanges();
}

void NetworkRunner::RunRender() {
  for (NetworkObject* o : Objects())
    for (NetworkBehaviour* b : o->Behaviours())
      if (o->IsValid() && b->isActiveAndEnabled()) b->Render();
}

void NetworkRunner::SetActiveScene(int32_t sceneIndex) {
  if (!IsSharedModeMasterClient()) {
    Debug::LogWarning("NetworkRunner: only the master client changes the networked scene");
    return;
  }
  client_->LoadScene(sceneIndex);
  // Sets scene_ at once, which lets OnSceneChanged recognise the server's notice of this same
  // change and skip a second load.
  BeginSceneLoad(sceneIndex);
}

void NetworkRunner::OnSceneChanged(int32_t sceneIndex) {
  // The master started this load itself when it asked for it.
  if (sceneIndex == scene_ && (loadingScene_ || IsSharedModeMasterClient())) return;
  // Keeps the latest request only: if scenes 3 and 5 arrive in one Poll, just 5 is loaded.
  sceneToLoad_ = sceneIndex;
}

void NetworkRunner::BeginSceneLoad(int32_t sceneIndex) {
  scene_ = sceneIndex;
  // Set before anyone is called, because OnSceneLoaded ignores a load that is not marked as under
  // way. While it is set, Update runs neither ticks nor render steps.
  loadingScene_ = true;
  Notify([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadStart(this); });
  // Without a scene manager, or with a negative index, there is nothing to wait for, so the load
  // finishes at once and ticking can go on.
  if (NetworkSceneManagerDefault* manager = sceneManager_.get(); manager && sceneIndex >= 0)
    manager->LoadScene(this, sceneIndex);
  else
    OnSceneLoaded(sceneIndex);
}

void NetworkRunner::OnSceneLoaded(int32_t sceneIndex) {
  // Drops late reports: if the scene changed from 3 to 5 while 3 was loading, the end of 3 no
  // longer matches scene_. After a Shutdown the flag is already clear.
  if (!loadingScene_ || sceneIndex != scene_) return;
  loadingScene_ = false;
  std::vector<uint32_t> pending = std::move(pendingRemote_);
  pendingRemote_.clear();
  // Objects were kept by id, not by pointer, so one that has left the session in the meantime is
  // simply not found and is skipped.
  for (uint32_t id : pending)
    if (ObjectBlock* block = running_ ? client_->Find(id) : nullptr) Materialize(*block);
  // Comes last so that listeners find the objects that arrived during the load already created.
  Notify([&](INetworkRunnerCallbacks& c) { c.OnSceneLoadDone(this); });
}

}  // namespace Engine
