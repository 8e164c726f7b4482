/*
 * Ties a networked place to the runner of the current session and offers two ways out of it.
 * Awake, OnDestroy and the test hook all change the runner through Listen, which keeps the
 * registration and _runner in step. The runner's events are only logged and change no state. Both
 * ways out choose a spawn point and then reconnect to the previous session.
 */
#include "plimora/world/IndoorBase.h"

#include <string>

#include "engine/core/Log.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/session/SessionHelper.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/OLU_GotoTownOrOutUI.h"

namespace Plimora {

namespace {

void LogEvent(const std::string& what) { Engine::Debug::Log("[IndoorBase] " + what); }

}  // namespace

void IndoorBase::Awake() {
  // The place's scene loads inside its session; without one there is nothing to listen to.
  SessionManager* sessions = SessionManager::GetInstance();
  if (sessions && sessions->IsNetworkRunning()) Listen(sessions->SRunner()->Runner());
}

// The runner was given a bare pointer to this object, so it has to be taken back before the object
// goes.
void IndoorBase::OnDestroy() { Listen(nullptr); }

void IndoorBase::Start() {
  auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true);
  if (!overlay) return;
  // Overlay and pair may each be absent; the place then runs without them.
  if (auto* pair = overlay->GetOrAddDynamicUIPanel<OLU_GotoTownOrOutUI>(OLU_GotoTownOrOut)) pair->SetIndoorBase(this);
}

void IndoorBase::TEST_UseRunner(Engine::NetworkRunner* runner) { Listen(runner); }

// The old runner is released before the new one is taken, so the place is registered with one at
// most, and passing the same runner again does not register it twice. Null only releases.
void IndoorBase::Listen(Engine::NetworkRunner* runner) {
  if (_runner) _runner->RemoveCallbacks(this);
  _runner = runner;
  if (runner) runner->AddCallbacks(this);
}

void IndoorBase::OnPlayerJoined(Engine::NetworkRunner*, Engine::PlayerRef player) {
  LogEvent("OnPlayerJoined " + std::to_string(player.PlayerId()));
}
void IndoorBase::OnPlayerLeft(Engine::NetworkRunner*, Engine::PlayerRef player) {
  LogEvent("OnPlayerLeft " + std::to_string(player.PlayerId()));
}
void IndoorBase::OnShutdown(Engine::NetworkRunner*, Engine::ShutdownReason reason) {
  LogEvent("OnShutdown " + std::to_string(static_cast<int>(reason)));
}
void IndoorBase::OnConnectedToServer(Engine::NetworkRunner*) { LogEvent("OnConnectedToServer"); }
void IndoorBase::OnDisconnectedFromServer(Engine::NetworkRunner*) { LogEvent("OnDisconnectedFromServer"); }
void IndoorBase::OnConnectFailed(Engine::NetworkRunner*, const std::string& reason) {
  LogEvent("OnConnectFailed " + reason);
}
void IndoorBase::OnSceneLoadStart(Engine::NetworkRunner*) { LogEvent("OnSceneLoadStart"); }
void IndoorBase::OnSceneLoadDone(Engine::NetworkRunner*) { LogEvent("OnSceneLoadDone"); }

void IndoorBase::MoveToTown() {
  // Chosen before the reconnect, since that call begins the move for which the spawn point is
  // needed.
  SceneChangeManager::Instance()->ApplyNamedSpawnSetting(kOutdoorSpawnPoint, true);
  // Client or player may be missing; the exit call is then skipped and the move still goes ahead.
  if (Client* client = Client::GetInstance())
    if (Player* player = client->Player()) player->OnExitStore(nullptr);
  SessionHelper::ConnectToPrevSession(true, nullptr);
}

// Differs from MoveToTown in the spawn point and in not calling the player's OnExitStore.
void IndoorBase::MoveToIntoLobby() {
  SceneChangeManager::Instance()->ApplyNamedSpawnSetting(kTempPlaneSpawnPoint, true);
  SessionHelper::ConnectToPrevSession(true, nullptr);
}

}  // namespace Plimora
