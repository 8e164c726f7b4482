// SessionManager: connect through the transit scene, switch, start the runner, shut down and the
// networked scene change.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/NetworkSceneManagerDefault.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Utility.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionManagerUI.h"
#include "plimora/session/VoiceManager.h"
#include "plimora/social/ChattingUIManager.h"

namespace Plimora {

// Carries a connect from the request to a started session. Outside the campus scenes a request is
// parked in movingSceneInfo while the transit scene loads, and the load event replays it. If no
// session runs, the start follows at once; otherwise the old runner is shut down first and the
// start waits until its object is gone. The start is a coroutine that ends in FinishStart, which
// sets the connected state or reports the failure. _isShutdown links the steps: a start clears it,
// and a deliberate stop sets it before the runner is told to stop, so a start cut short can be
// told from a refused one.
void SessionManager::ConnectToSession(int sceneIdx, SessionMode mode, const std::string& roomName, bool useFadeIn,
                                      HomeKind kind, bool shouldActivateHandle, const std::string& lobbyName) {
  Engine::Debug::Trace("ConnectToSession Scene Idx : " + std::to_string(sceneIdx) + ", Room Name : " + roomName +
                     ", Lobby Name : " + lobbyName);
  if (!movingSceneInfo && !Utility::IsZurIduzScene(sceneIdx)) {
    movingSceneInfo = MovingSceneInfo{sceneIdx, mode, roomName, useFadeIn, kind, shouldActivateHandle, lobbyName};
    // Detached, with its world position kept, so that the player does not depend on a parent the
    // scene change may destroy.
    if (Client* client = Client::GetInstance(); client && client->Player())
      client->Player()->transform()->SetParent(nullptr, true);
    Engine::SceneManager::LoadScene(kTransitScene);
    return;
  }
  // Cleared so that the next connect hops through the transit scene again. A connect that arrives
  // while another waits also gets here, and replaces it.
  movingSceneInfo.reset();
  int connectScene = sceneIdx;
  // A marker in the room name wins over the requested scene: with 4 requested and a name tied to
  // 9, connectScene becomes 9; -1 keeps the 4.
  if (int fixed = GetSessionFixedSceneIdx(roomName); fixed != -1) {
    Engine::Debug::Trace("Fixed Scene! : " + std::to_string(fixed));
    connectScene = fixed;
  }
  Engine::Debug::Trace("Connect SceneIdx : " + std::to_string(connectScene));
  if (_isShutdown) {
    AssignSecretModeInfo();
    StartAsShared(connectScene, mode, roomName, useFadeIn, shouldActivateHandle, lobbyName);
  } else {
    const bool intoSecret =
        OrganizationManager::Instance()->IsSecret() || roomName.find("SECRET_PARK") != std::string::npos;
    // Assigned anew only on the step from a session that is not secret into a secret one on the
    // campus; a move between two secret sessions keeps what was assigned before.
    if (Utility::IsZurIduzScene(sceneIdx) && !IsSecretSession() && !_connentTimeOrgSecret && intoSecret)
      AssignSecretModeInfo();
    StartCoroutine(
        ShutDownAndConnect({connectScene, mode, roomName, useFadeIn, kind, shouldActivateHandle, lobbyName}));
  }
  if (sceneIdx == Utility::GetSceneBuildIdByName("MiboTown") && ZurIduz_tp::Instance())
    ZurIduzCanvas::DestroyZurIduzCanvas();
  // Reached only on the pass that really connects; during the hop the kind travels in
  // movingSceneInfo.
  SceneChangeManager::Instance()->SetHomeKind(kind);
}

void SessionManager::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode /*mode*/) {
  if (scene.name() != kTransitScene || !movingSceneInfo) return;
  // Copied because ConnectToSession takes the strings by reference and resets movingSceneInfo;
  // references into it would dangle.
  const MovingSceneInfo info = *movingSceneInfo;
  ConnectToSession(info.sceneIdx, info.mode, info.roomName, info.useFadeIn, info.kind, info.shouldActivateHandle,
                   info.lobbyName);
}

void SessionManager::ShowMovementHandle(bool show) {
  if (show)
    Client::ActivateJoystick();
  else
    Client::StopJoystick();
}

void SessionManager::FadeInFor(int sceneIdx) {
  if (LoadingUI* loading = LoadingUI::Instance()) loading->FadeIn(sceneIdx, {});
}

// Fades before the old session is torn down, so that the user does not see the scene go.
Engine::Routine SessionManager::ShutDownAndConnect(MovingSceneInfo info) {
  ShowMovementHandle(false);
  if (info.useFadeIn) {
    FadeInFor(info.sceneIdx);
    // A loading screen that no longer exists also ends the wait, which would otherwise never
    // finish.
    co_await Engine::WaitUntil([] { return !LoadingUI::Instance() || LoadingUI::Instance()->IsFaded(); });
  }
  ShutDown([this, info] { StartAsShared(info.sceneIdx, info.mode, info.roomName, info.useFadeIn,
                                        info.shouldActivateHandle, info.lobbyName); },
           true);
}

void SessionManager::StartAsShared(int sceneIdx, SessionMode mode, const std::string& roomName, bool useFadeIn,
                                   bool shouldActivateHandle, const std::string& lobbyName) {
  // Set before the coroutine starts, since FinishStart stores _mode in the connection that the
  // reconnects replay.
  if (mode != _mode) SetMode(mode);
  StartCoroutine(InitSessionNetwork(sceneIdx, roomName, useFadeIn, shouldActivateHandle, lobbyName));
}

// The strings come by value: the coroutine runs on over several frames, when the references its
// caller held may be gone.
Engine::Routine SessionManager::InitSessionNetwork(int sceneIdx, std::string roomName, bool useFadeIn,
                                                   bool shouldActivateHandle, std::string lobbyName) {
  // Cleared before the service has answered, so that a ShutDown during the start leaves it true
  // again for FinishStart to see.
  _isShutdown = false;
  ShowMovementHandle(false);
  // After ShutDownAndConnect the screen is already faded, and a second fade is skipped.
  if (LoadingUI* loading = LoadingUI::Instance(); useFadeIn && loading && !loading->IsFaded()) {
    FadeInFor(sceneIdx);
    co_await Engine::WaitUntil([] { return !LoadingUI::Instance() || LoadingUI::Instance()->IsFaded(); });
  }
  // Rooms opened under one lobby name get the same chat and voice name; without a lobby the room
  // name serves.
  const std::string channel = lobbyName.empty() ? roomName : lobbyName;
  ChatManager::Instance()->SetSessionName(channel);
  VoiceManager::Instance()->SetSessionName(channel);
  // SRunner makes a runner when there is none, so after a switch this moves on to a fresh one.
  co_await Engine::WaitWhile([this] { return SRunner() && SRunner()->IsRunning(); });
  // Held as a Ref, which turns empty when the object is destroyed; that is how the end of the
  // start knows whether the runner survived it.
  Engine::Ref<SessionRunner> runner = SRunner();
  if (!runner) co_return;
  // A campus module's session shares its area's scene: the area's objects stay as they are.
  if (Engine::NetworkSceneManagerDefault* scenes = runner->NetworkSceneManager())
    scenes->SetKeepActiveScene(Utility::IsZurIduzScene(sceneIdx));
  Engine::StartGameArgs args;
  args.SessionName = roomName;
  args.Scene = sceneIdx;
  args.SceneManager = runner->NetworkSceneManager();
  args.CustomLobbyName = lobbyName;
  // The service learns who this is from the backend, never from the client.
  args.AccessToken = Network::MiboNetworkManager::Instance().GetUserData().accessToken().value_or("");
  Engine::Task<Engine::StartGameResult> started = runner->Runner()->StartGame(std::move(args));
  co_await Engine::WaitUntil([&started] { return started.IsCompleted(); });
  // Stands in for the result of a faulted task, so that FinishStart treats a fault like a refused
  // start.
  Engine::StartGameResult result{false, Engine::ShutdownReason::Error, "the start faulted"};
  if (!started.IsFaulted()) result = started.Result();
  FinishStart(result, sceneIdx, roomName, lobbyName, !runner);
  if (shouldActivateHandle) ShowMovementHandle(true);
}

// Leaves the state alone when the runner has gone, and sets the last connection only after a
// success, so a failed start does not overwrite what a reconnect replays.
void SessionManager::FinishStart(const Engine::StartGameResult& result, int sceneIdx, const std::string& roomName,
                                 const std::string& lobbyName, bool runnerGone) {
  if (runnerGone) {
    Engine::Debug::Trace("SessionRunner is Null");
    return;
  }
  if (!result.Ok) {
    Engine::Debug::LogWarning(std::string("Connect Faulted: ") + Engine::ToString(result.ShutdownReason) + ": " +
                              result.ErrorMessage);
    // A start shut down on purpose meanwhile is no fault of the service.
    if (!_isShutdown) OnUnexpectedShutDown();
    return;
  }
  OnSessionInitialized.Invoke();
  if (Client* client = Client::GetInstance()) client->OnMultiSceneLoaded();
  if (ChattingUIManager* chat = ChattingUIManager::Instance()) chat->Init();
  if (SessionManagerUI* overlay = SessionManagerUI::Instance()) overlay->Init(this);
  _isReconnecting = false;
  Engine::Debug::Trace("Connected to " + roomName);
  _lastConnectedInfo = {sceneIdx, _mode, roomName, lobbyName};
  // Loops over a copy, so that a handler may add or remove handlers during its call without
  // breaking the loop.
  for (ISessionConnectedHandler* handler : std::vector(_sessionConnectedHandlers)) handler->OnSuccessSessionConnect();
  // Remembered for the next switch, where ConnectToSession asks whether this connect was already
  // made in secret mode.
  _connentTimeOrgSecret = OrganizationManager::Instance()->IsSecret();
}

// Has two ways to run the action. When another session follows, a coroutine waits for the runner
// object to be destroyed; otherwise the action is left with the runner's callback. A runner that
// is already down has nothing to wait for, so the action runs at once.
void SessionManager::ShutDown(std::function<void()> shutDownAction, bool willStartAsShared) {
  ChattingUIManager::DestroyChattingUI();
  SessionRunner* runner = SRunner();
  if (!runner || runner->IsShutdown()) {
    if (shutDownAction) shutDownAction();
    _isShutdown = true;
  } else {
    // Must come before Shutdown, or the runner's destruction would count as an unexpected end.
    if (willStartAsShared) runner->DontCheckDestroy();
    // Drops an action left by an earlier call, so that it does not run for this shutdown.
    runner->Callback()->OnShutDownAction = nullptr;
    if (shutDownAction && willStartAsShared)
      StartCoroutine(WaitForRunnerGoneThen(std::move(shutDownAction)));
    else if (shutDownAction)
      runner->Callback()->OnShutDownAction = std::move(shutDownAction);
    // Set before the runner stops: a start still under way then fails with the flag true, and
    // FinishStart does not send the user to the lobby.
    _isShutdown = true;
    runner->Runner()->Shutdown(willStartAsShared, Engine::ShutdownReason::Ok);
    Engine::Debug::Trace("ShutDown");
  }
  if (willStartAsShared)
    OnSessionWillStartAsShared.Invoke();
  else
    OnSessionShutDown.Invoke();
}

Engine::Routine SessionManager::WaitForRunnerGoneThen(std::function<void()> action) {
  // Keeps its own Ref to the old runner, since SRunner may put a new one into _sessionRunner, and
  // a wait on the member would then watch the wrong object.
  Engine::Ref<SessionRunner> old = _sessionRunner;
  co_await Engine::WaitUntil([old] { return !old; });
  action();
}

void SessionManager::MoveScene(int sceneIdx) {
  SessionRunner* runner = SRunner();
  // The marker in the running session's name binds here too, so a session tied to a scene cannot
  // be moved to another one.
  const int fixed = runner ? GetSessionFixedSceneIdx(runner->CurrentSessionName()) : -1;
  if (runner) runner->Runner()->SetActiveScene(fixed != -1 ? fixed : sceneIdx);
  if (Client* client = Client::GetInstance()) client->OnBeforeLoadMultiScene();
  // Only a running session in Single mode is ended after the scene change; in the other modes it
  // goes on in the new scene.
  if (_isShutdown || _mode != SessionMode::Single || !runner) return;
  // Ended on purpose: its object going is no unexpected end.
  runner->DontCheckDestroy();
  _isShutdown = true;
  runner->Runner()->Shutdown(true, Engine::ShutdownReason::Ok);
  ChattingUIManager::DestroyChattingUI();
  OnSessionShutDown.Invoke();
}

void SessionManager::ResetChatAndVoice() {
  // A manager that does not exist is skipped.
  if (ChatManager* chat = ChatManager::GetInstance()) chat->SetSessionName("");
  if (VoiceManager* voice = VoiceManager::GetInstance()) voice->SetSessionName("");
}

}  // namespace Plimora
