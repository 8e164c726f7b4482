/*
 * Turns the runner's session events into app actions: networked objects are spawned, Client is
 * told about scene loads, and a lost session is brought back. Two paths lead to
 * StartReconnectRoutine: a shutdown with CloudTimeout, and a connection that Update saw up and now
 * finds at None. They share connectionTypeChanged, which keeps one lost session from being counted
 * by both. _spawnedObj ties scene loads to the shutdown: while it is set no second spawner is
 * made, and OnShutdown clears it for the next session.
 */
#include "plimora/session/SessionCallback.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionNetworkPrefabs.h"

namespace Plimora {
namespace {

// A path without a registered prefab is logged and gives null, so a caller that uses the object
// must check it first.
Engine::NetworkObject* SpawnByPath(Engine::NetworkRunner* runner, const char* path) {
  const Engine::GameObject* prefab = Engine::NetworkPrefabTable::Find(path);
  if (!prefab) {
    Engine::Debug::LogError(std::string("[SessionCallback] no network prefab at ") + path);
    return nullptr;
  }
  return runner->Spawn(prefab, std::nullopt, std::nullopt, runner->LocalPlayer());
}

void TraceReconnect(Engine::NetworkRunner* runner) {
  Engine::Debug::Trace("start Reconnect :" + std::to_string(runner ? runner->CurrentScene() : -1) + " " +
                     (runner ? runner->SessionInfo().Name() : std::string()));
}

}  // namespace

void SessionCallback::OnPlayerJoined(Engine::NetworkRunner* runner, Engine::PlayerRef player) {
  // With player 1 as master and player 2 joining, client 1 stops at the first test, since the
  // joiner is not itself, and client 2 at the second, since it is not the master.
  if (player != runner->LocalPlayer() || !runner->IsSharedModeMasterClient()) return;
  SpawnByPath(runner, SessionNetworkPrefabs::kGuestManager);
}

void SessionCallback::OnPlayerLeft(Engine::NetworkRunner* /*runner*/, Engine::PlayerRef player) {
  Engine::Debug::Trace(std::to_string(player.PlayerId()) + "님이 나갔습니다.");
}

void SessionCallback::OnSceneLoadStart(Engine::NetworkRunner* /*runner*/) {
  if (Client* client = Client::GetInstance()) client->OnBeforeLoadMultiScene();
}

void SessionCallback::OnSceneLoadDone(Engine::NetworkRunner* runner) {
  // A failed spawn leaves _spawnedObj null, so the next scene load tries again. A successful one
  // is kept across scene changes by DontDestroyOnLoad, which is why later loads skip this block.
  // The steps below it run on every load.
  if (!_spawnedObj) {
    if (Engine::NetworkObject* spawned = SpawnByPath(runner, SessionNetworkPrefabs::kSpawner)) {
      _spawnedObj = spawned->GetComponent<SessionAvatarSpawnerController>();
      Engine::DontDestroyOnLoad(spawned->gameObject());
    }
  }
  if (LoadingUI* loading = LoadingUI::Instance(); loading && loading->gameObject()->activeSelf())
    loading->FadeOut({});
  Client* client = Client::GetInstance();
  if (client) client->OnMultiSceneLoaded();
  // The pet load is started and not awaited, so this callback returns before the pet is there.
  if (client && client->Player() && Utility::NeedPetLoadScene()) client->Player()->LoadPet().Forget();
}

void SessionCallback::OnSessionListUpdated(Engine::NetworkRunner* /*runner*/,
                                           const std::vector<Engine::SessionInfo>& sessions) {
  if (OnSessionListUpdatedEvent) OnSessionListUpdatedEvent(sessions);
}

void SessionCallback::OnShutdown(Engine::NetworkRunner* runner, Engine::ShutdownReason reason) {
  Engine::Debug::Trace(std::string("ShutDown Reason : ") + Engine::ToString(reason) + " " +
                     std::to_string(Engine::Time::frameCount()));
  // Both steps belong together: the object was kept out of scene unloading and must be destroyed
  // by hand, and the null reference lets the next session's first scene load spawn a new one.
  if (_spawnedObj) Engine::Destroy(_spawnedObj->gameObject());
  _spawnedObj = nullptr;
  // The connection that ended here is no lost one for the watch: a session started before the next
  // frame's Update would otherwise read the ended one's drop as its own and reconnect.
  connectionTypeChanged = false;
  if (reason == Engine::ShutdownReason::SessionClosed || reason == Engine::ShutdownReason::SessionFull) {
    Engine::Debug::Trace("입장 불가");
  } else if (reason == Engine::ShutdownReason::CloudTimeout) {
    TraceReconnect(runner);
    if (SessionManager* sessions = SessionManager::GetInstance()) sessions->StartReconnectRoutine(false);
  }
  Client* client = Client::GetInstance();
  // A child is destroyed with its parent, so the avatar is taken off whatever it hung on during
  // the session. Passing true keeps its world pose.
  if (client && client->Player()) client->Player()->transform()->SetParent(client->transform(), true);
  // A quitting app tears the runner down with everything else: loads started then would never end.
  if (client && client->Player() && !Engine::Application::quitRequested() &&
      (reason == Engine::ShutdownReason::CloudTimeout || reason == Engine::ShutdownReason::Ok))
    client->Player()->ImmediatelyRefreshAvatar();
  // The action is taken out and the member cleared before the call, so it runs once, and an action
  // that sets a new OnShutDownAction does not have it wiped afterwards.
  std::function<void()> action = std::move(OnShutDownAction);
  OnShutDownAction = nullptr;
  if (action) action();
}

// Looks for the change from connected to None, not for None itself. Over the frames up, up, None,
// None the flag is set twice, the third frame clears it and reconnects, and the fourth returns
// early. A runner that has not connected yet therefore triggers nothing, and neither does a
// session already marked as shut down.
void SessionCallback::Update() {
  SessionManager* sessions = SessionManager::GetInstance();
  auto* runner = GetComponent<Engine::NetworkRunner>();
  if (!sessions || sessions->IsShutdown() || !runner) {
    connectionTypeChanged = false;
    return;
  }
  if (runner->CurrentConnectionType() != Engine::ConnectionType::None) {
    connectionTypeChanged = true;
    return;
  }
  if (!connectionTypeChanged) return;
  TraceReconnect(runner);
  connectionTypeChanged = false;
  sessions->StartReconnectRoutine(false);
}

}  // namespace Plimora
