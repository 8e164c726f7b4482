// SessionManager: the custom lobbies that list minigame and multi-room sessions, and the start of a room
// session with its player limit and team properties. A room that cannot be entered leads back to its
// lobby (OnUnexpectedShutDown).
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/SessionInfo.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/TextFormat.h"
#include "plimora/core/Utility.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionManagerUI.h"
#include "plimora/session/VoiceManager.h"
#include "plimora/social/ChattingUIManager.h"

namespace Plimora {
namespace {

// Lists the rooms of a custom lobby and starts the minigame sessions in them. A room is chosen by
// number, which builds its name from the lobby name, or from a published list, which supplies name
// and number. Both ways meet in ConnectToMinigameSession, whose coroutine waits for the runner to
// be idle, starts it with the room's limit and properties, and passes the result to
// FinishMinigameStart. The roomIndex property written at the start is the one read back from a
// listed session, so the two must keep the same key.
constexpr const char* kBumpyraceScene = "BumpyraceIngame";
constexpr const char* kTugOfWarScene = "TugOfWarIngame";

// Lobby "L" and room 3 give "L_3"; clients with the same lobby name and number thus meet in the
// same session.
std::string RoomName(const std::string& lobbyName, std::int32_t roomIndex) {
  return TextFormat::Format("{0}_{1}", {lobbyName, std::to_string(roomIndex)});
}

}  // namespace

// The receiver gets null when there is no runner or the join is refused, so a caller can tell
// failure from an empty list.
Engine::Task<> SessionManager::EnterMultiSessionLobby(SessionListReceiver onSessionListUpdated, std::string lobbyName) {
  Engine::Ref<SessionRunner> runner = SRunner();
  if (!runner) {
    if (onSessionListUpdated) onSessionListUpdated(nullptr);
    co_return;
  }
  // Set before the join, so that the first published list is not missed. The receiver is copied
  // into the callback, which outlives this call.
  runner->Callback()->OnSessionListUpdatedEvent = [onSessionListUpdated](const std::vector<Engine::SessionInfo>& s) {
    if (onSessionListUpdated) onSessionListUpdated(&s);
  };
  // The manager may be destroyed while the join is awaited; this Ref is tested before a member is
  // touched again.
  Engine::Ref<SessionManager> self(this);
  const Engine::StartGameResult joined = co_await runner->Runner()->JoinSessionLobby(
      lobbyName, Network::MiboNetworkManager::Instance().GetUserData().accessToken().value_or(""));
  if (!joined.Ok) {
    Engine::Debug::LogWarning("Cannot join the session lobby " + lobbyName + ": " + joined.ErrorMessage);
    // The runner may have gone during the wait, so it is tested again before its callback is
    // cleared.
    if (runner) runner->Callback()->OnSessionListUpdatedEvent = nullptr;
    if (onSessionListUpdated) onSessionListUpdated(nullptr);
    co_return;
  }
  // A later reconnect goes back to this lobby, in the scene, mode and room it had.
  if (self) _lastConnectedInfo.connectedLobbyName = lobbyName;
}

void SessionManager::JoinBumpyraceSession(std::int32_t roomIndex, const std::string& enterSceneName) {
  const std::string lobby = BumpyraceLobbyName(enterSceneName);
  ConnectToMinigameSession(Utility::GetSceneBuildIdByName(kBumpyraceScene), RoomName(lobby, roomIndex), lobby,
                           roomIndex, kMinigamePlayerCount, enterSceneName);
}

void SessionManager::JoinBumpyraceSession(const Engine::SessionInfo& session, const std::string& enterSceneName) {
  JoinListedRoom(session, kBumpyraceScene, BumpyraceLobbyName(enterSceneName), enterSceneName);
}

void SessionManager::JoinTugOfWarSession(std::int32_t roomIndex, const std::string& enterSceneName) {
  const std::string lobby = TugOfWarLobbyName(enterSceneName);
  ConnectToMinigameSession(Utility::GetSceneBuildIdByName(kTugOfWarScene), RoomName(lobby, roomIndex), lobby,
                           roomIndex, kMinigamePlayerCount, enterSceneName);
}

void SessionManager::JoinTugOfWarSession(const Engine::SessionInfo& session, const std::string& enterSceneName) {
  JoinListedRoom(session, kTugOfWarScene, TugOfWarLobbyName(enterSceneName), enterSceneName);
}

// The listed name is joined as it stands: the room number comes from the session, not from the name.
void SessionManager::JoinListedRoom(const Engine::SessionInfo& session, std::string_view sceneName,
                                    const std::string& lobbyName, const std::string& enterSceneName) {
  // Read as an optional: a session opened without this property has no number, and is refused
  // rather than given a made-up one.
  const std::optional<std::int32_t> roomIndex = session.Property("roomIndex");
  if (!session.IsValid() || !roomIndex) {
    Engine::Debug::LogError("The listed session \"" + session.Name() + "\" has no room number; not joined");
    return;
  }
  ConnectToMinigameSession(Utility::GetSceneBuildIdByName(sceneName), session.Name(), lobbyName, *roomIndex,
                           kMinigamePlayerCount, enterSceneName);
}

// Does not hop through the transit scene or shut a running session down; the coroutine waits until
// the runner has stopped, so a caller in a session has to end that first.
void SessionManager::ConnectToMinigameSession(int sceneIdx, const std::string& roomName,
                                              const std::string& customLobbyName, std::int32_t roomIndex,
                                              std::int32_t playerCount, const std::string& enterSceneName) {
  Engine::Debug::Trace("Connect Room Name : " + roomName);
  // A scene tied to the room name replaces the one passed in; -1 leaves it as it is.
  if (const int fixed = GetSessionFixedSceneIdx(roomName); fixed != -1) sceneIdx = fixed;
  StartCoroutine(InitMinigameNetwork({sceneIdx, roomName, customLobbyName, roomIndex, playerCount, enterSceneName}));
}

// Takes the scene index as given, without looking for a marker in the room name.
void SessionManager::StartMinigameAsShared(int sceneIdx, const std::string& roomName,
                                           const std::string& customLobbyName, std::int32_t roomIndex,
                                           std::int32_t playerCount, const std::string& enterSceneName) {
  StartCoroutine(InitMinigameNetwork({sceneIdx, roomName, customLobbyName, roomIndex, playerCount, enterSceneName}));
}

// Takes its arguments in one struct by value, so that they last through the waits.
Engine::Routine SessionManager::InitMinigameNetwork(MinigameStart start) {
  _isShutdown = false;
  FadeInFor(start.sceneIdx);
  // Named after the room even though a lobby is given, so that rooms of the same lobby have
  // separate chat and voice names.
  ChatManager::Instance()->SetSessionName(start.roomName);
  VoiceManager::Instance()->SetSessionName(start.roomName);
  co_await Engine::WaitWhile([this] { return SRunner() && SRunner()->IsRunning(); });
  // Has to be set before the start, because a refused room needs it to find the way back; a
  // success clears it.
  _previousCustomLobbyName = start.customLobbyName;
  Engine::Ref<SessionRunner> runner = SRunner();
  if (!runner) co_return;
  Engine::StartGameArgs args;
  args.SessionName = start.roomName;
  args.Scene = start.sceneIdx;
  args.PlayerCount = start.playerCount;
  // The room number is published for the clients that join from a list, and both team values begin
  // at 0.
  args.SessionProperties = {{"roomIndex", start.roomIndex}, {"TeamRed", 0}, {"TeamBlue", 0}};
  args.CustomLobbyName = start.customLobbyName;
  args.SceneManager = runner->NetworkSceneManager();
  // The service learns who this is from the backend, never from the client.
  args.AccessToken = Network::MiboNetworkManager::Instance().GetUserData().accessToken().value_or("");
  Engine::Task<Engine::StartGameResult> started = runner->Runner()->StartGame(std::move(args));
  co_await Engine::WaitUntil([&started] { return started.IsCompleted(); });
  // A faulted task has no result to read; this one has Ok false, and so takes the path of a
  // refused room.
  Engine::StartGameResult result{false, Engine::ShutdownReason::Error, "the start faulted"};
  if (!started.IsFaulted()) result = started.Result();
  FinishMinigameStart(result, start, !runner);
}

// Changes nothing when the runner has gone. After a refusal the previous lobby name is kept for
// the return, and the last connection stays that of the session before.
void SessionManager::FinishMinigameStart(const Engine::StartGameResult& result, const MinigameStart& start,
                                         bool runnerGone) {
  if (runnerGone) {
    Engine::Debug::Trace("SessionRunner is Null");
    return;
  }
  if (!result.Ok) {
    Engine::Debug::LogWarning(std::string("Connect Faulted: ") + Engine::ToString(result.ShutdownReason) + ": " +
                              result.ErrorMessage);
    // A refused room leaves the runner in place: nothing else brings the user back to the lobby.
    if (!_isShutdown) OnUnexpectedShutDown();
    return;
  }
  OnSessionInitialized.Invoke();
  if (Client* client = Client::GetInstance()) client->OnMultiSceneLoaded();
  if (ChattingUIManager* chat = ChattingUIManager::Instance()) chat->Init();
  if (SessionManagerUI* overlay = SessionManagerUI::Instance()) overlay->Init(this);
  _isReconnecting = false;
  _previousCustomLobbyName.clear();
  _minigameEnterSceneName = start.enterSceneName;
  Engine::Debug::Trace("Connect Complete");
  // The mode is stored as it stands, since a minigame start does not set one; the scene is the
  // index the room was started with.
  _lastConnectedInfo = {start.sceneIdx, _mode, start.roomName, start.customLobbyName};
  // A copy, so that handlers may register or remove themselves while they are told.
  for (ISessionConnectedHandler* handler : std::vector(_sessionConnectedHandlers)) handler->OnSuccessSessionConnect();
}

}  // namespace Plimora
