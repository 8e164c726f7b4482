// SessionManager: automatic reconnection (the connection watch, the service time-out, a long pause) and
// the unexpected end that leads back to the lobby.
#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/PetManager.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

// Without a popup to fill, the message is dropped and onConfirm is not run. An empty onConfirm
// adds no handler of its own.
void ShowPopup(std::string_view text, std::function<void()> onConfirm) {
  using namespace UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup();
  if (!popup) return;
  popup = popup | setContent(std::string(text));
  if (onConfirm) popup = popup | addConfirmButtonClicked(std::move(onConfirm));
  popup->Show();
}

}  // namespace

// The time-out's shutdown and the connection watch both see one drop: it is recovered once.
void SessionManager::StartReconnectRoutine(bool useLoading) {
  // Does nothing while automatic reconnection is switched off or while one is already under way.
  if (_currentAutoReconnect && !_isReconnecting) StartCoroutine(Reconnect(useLoading));
}

Engine::Routine SessionManager::Reconnect(bool useLoading) {
  _isReconnecting = true;
  ShutDown({}, true);
  // The old runner must be gone or ended before the connect, and one more frame passes after that.
  // The wait after ConnectToSession is the reverse: it ends once a runner is up, or if there is
  // none.
  co_await Engine::WaitUntil([this] { return !SRunner() || SRunner()->IsShutdown(); });
  co_await Engine::NextFrame();
  // A copy, so the arguments stay as they were even if connecting rewrites the record.
  const ConnectionInfo last = _lastConnectedInfo;
  ConnectToSession(last.connectedSceneIdx, last.connectedMode, last.connectedRoomName, useLoading,
                   SceneChangeManager::Instance()->HomeKind(), true, last.connectedLobbyName);
  co_await Engine::WaitUntil([this] { return !SRunner() || !SRunner()->IsShutdown(); });
  OnReconnected();
}

// Brings the pet back after a reconnect, and only for a player who has none yet, in a scene that
// needs it, with a record marked active. The check for an existing pet prevents a second one.
void SessionManager::OnReconnected() {
  Client* client = Client::GetInstance();
  if (!client || !client->Player() || client->Player()->pet || !Utility::NeedPetLoadScene()) return;
  const std::optional<PetData>& record = PetManager::Instance()->PetRecord();
  if (record && record->petActivate) client->Player()->LoadPet().Forget();
}

// Remembers one step back: from true, a call with false stores true as the earlier value, but a
// second call with false overwrites it with false.
void SessionManager::SetAutoReconnect(bool value) {
  _orgAutoReconnect = _currentAutoReconnect;
  _currentAutoReconnect = value;
}

void SessionManager::OnApplicationPause(bool paused) {
  // A pause without a running network is not recorded, so regaining focus later starts no
  // reconnect.
  if (!paused || !IsNetworkRunning()) return;
  _isPaused = true;
  _pauseTime = Engine::WallClock::LocalNow();
}

void SessionManager::OnApplicationFocus(bool focused) {
  if (!focused || !_isPaused) return;
  _isPaused = false;
  const auto away = Engine::WallClock::LocalNow().SinceEpoch() - _pauseTime.SinceEpoch();
  // Strictly longer: an absence of exactly kReconnectPauseSeconds keeps the connection.
  if (away > std::chrono::seconds(kReconnectPauseSeconds)) StartReconnectRoutine(true);
}

// A frame later: the runner that ended may be going away in this one.
Engine::Routine SessionManager::RejoinLobby(std::string lobbyName) {
  co_await Engine::NextFrame();
  // Fetched after the wait, since the runner may have changed or vanished in that frame. Without
  // one, the lobby is not rejoined.
  if (SessionRunner* runner = SRunner())
    runner->Runner()
        ->JoinSessionLobby(lobbyName, Network::MiboNetworkManager::Instance().GetUserData().accessToken().value_or(""))
        .Forget();
}

void SessionManager::ReturnToLobby() { ChangeSceneHelper::CleanupObjectsAndChangeScene(kLobbyScene); }

// The remembered lobby name decides the way out. When empty, the user goes back to the lobby
// scene, by popup or directly; when set, the user stays on the screen and the runner rejoins that
// lobby.
void SessionManager::OnUnexpectedShutDown() {
  _isShutdown = true;
  if (_previousCustomLobbyName.empty()) {
    ResetChatAndVoice();
    LoadingUI* loading = LoadingUI::Instance();
    // The transit scene has no popup canvas: a refused start there would leave the user stranded.
    const bool inTransit = Engine::SceneManager::GetActiveScene().name() == kTransitScene;
    if ((loading && loading->IsFaded()) || inTransit)
      ReturnToLobby();
    else
      ShowPopup(StringDefine::GOTO_MIBOLOBBY_WHY_NETWORK_ERROR, [] { ReturnToLobby(); });
    return;
  }
  if (LoadingUI* loading = LoadingUI::Instance()) loading->FadeOut({});
  StartCoroutine(RejoinLobby(std::move(_previousCustomLobbyName)));
  // A moved-from string has no guaranteed content. Clearing it makes sure the next unexpected end
  // does not rejoin this lobby again.
  _previousCustomLobbyName.clear();
  ShowPopup(StringDefine::FAIL_GOTO_GAME, {});
}

}  // namespace Plimora
