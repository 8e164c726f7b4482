// SessionManager: the one service through which the app enters, switches and leaves the shared realtime
// sessions. A connect hops through the transit scene "Through" (office-campus scenes skip it), shuts a
// running session down behind the loading screen, moves chat and voice to the session, starts the runner
// with the signed-in user's access token and tells the connected handlers. It keeps whose space is
// visited, the mode and the last connection, which the reconnects replay (after a dropped connection, a
// service time-out or a long pause); an unexpected end leads back to the lobby. It also builds the
// session and lobby names every client must agree on. It refuses a clean-up without force (only the full
// clean-up scene change forces it); Empty makes it exist. One per process (ISingleton); main thread only.
//
//   SessionManager::Instance()->ConnectToSession(Utility::GetSceneBuildIdByName("MiboTown"),
//       SessionManager::SessionMode::Host,
//       SessionManager::GetUserSessionName(me, SessionManager::UserSessionTypes::Town, ""),
//       true, HomeKind::Cnt, true, SessionManager::GetUserLobbyName(me));
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "plimora/core/ISingleton.h"
#include "plimora/editing/HomeKind.h"
#include "plimora/education/RoadEducationClassInfo.h"
#include "plimora/session/ISessionConnectedHandler.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionRunner.h"
#include "plimora/world/SpawnSetting.h"

namespace Engine {
class SessionInfo;
struct StartGameResult;
}

namespace Plimora {

class SessionManager : public ISingleton<SessionManager> {
 public:
  enum class SessionMode : std::int32_t { Single = 0, Guest = 1, Host = 2, MultiSession = 3 };
  // The member's name is written into the session name.
  enum class UserSessionTypes : std::int32_t { Town = 0, Home = 1, TV = 2, Ground = 3 };

  struct ConnectionInfo {
    int connectedSceneIdx = 0;
    SessionMode connectedMode = SessionMode::Single;
    std::string connectedRoomName;
    std::string connectedLobbyName;
  };
  // A connect waiting for the transit scene.
  struct MovingSceneInfo {
    int sceneIdx = -1;
    SessionMode mode = SessionMode::Single;
    std::string roomName;
    bool useFadeIn = false;
    HomeKind kind = HomeKind::Cnt;
    bool shouldActivateHandle = false;
    std::string lobbyName;
  };

  static constexpr const char* kRunnerBlueprint = "_Local/Blueprints/Session/SessionRunner";
  static constexpr const char* kTransitScene = "Through";
  static constexpr const char* kLobbyScene = "MiboLobby";
  // The pause after which coming back reconnects; exactly this long does not.
  static constexpr int kReconnectPauseSeconds = 30;

  // ---- names every client of a space agrees on -----------------------------------------------------
  static std::string DOWNTOWN_SESSION_NAME();
  static std::string SESSION_USER_LOBBY();
  static std::string SESSION_USER();
  static std::string SESSION_FAMILY_HOME();
  // "_TEST" behind for a build ahead of the server's newest release.
  static std::string MakeFinalSessionName(std::string originSessionName);
  static std::string GetUserLobbyName(std::int32_t userSeqNo);
  std::string GetHostLobbyName() const { return GetUserLobbyName(HostUserSeqNo()); }
  static std::string GetUserSessionName(std::int32_t userSeqNo, UserSessionTypes userSessionType,
                                        std::string_view groundID);
  static std::string GetFamilyRoomName(std::int32_t family, UserSessionTypes userSessionType);
  static std::string GetDowntownSessionName();
  static std::string GetSessionNameFromSceneName(std::string_view sceneName);
  // Minigame lobbies never carry "_TEST".
  std::string BumpyraceLobbyName(std::string_view enterSceneName) const;
  std::string TugOfWarLobbyName(std::string_view enterSceneName) const;
  // The build index of the scene a marker in the name ties the session to; -1 without a marker.
  static int GetSessionFixedSceneIdx(std::string_view roomName);

  // Nothing: calling it makes the session manager exist.
  void Empty() {}

  // ---- connect and switch --------------------------------------------------------------------------
  // lobbyName may be empty (no custom lobby).
  void ConnectToSession(int sceneIdx, SessionMode mode, const std::string& roomName, bool useFadeIn, HomeKind kind,
                        bool shouldActivateHandle, const std::string& lobbyName);
  // Runs the action once the runner has stopped; willStartAsShared: another session follows, the
  // runner object goes and its destruction is expected.
  void ShutDown(std::function<void()> shutDownAction, bool willStartAsShared);
  // The session's scene change to the build index, for every client of the session.
  void MoveScene(int sceneIdx);
  void StartAsShared(int sceneIdx, SessionMode mode, const std::string& roomName, bool useFadeIn,
                     bool shouldActivateHandle, const std::string& lobbyName);
  // Single also forgets the host.
  void SetMode(SessionMode mode);
  void ClearGuest();
  void SetIsShutDown(bool isShutdown) { _isShutdown = isShutdown; }
  void UpdateHostNickName(const std::string& nickname);
  void AssignSecretModeInfo();
  void AddSessionConnectedHandler(ISessionConnectedHandler* handler) { _sessionConnectedHandlers.push_back(handler); }
  void RemoveSessionConnectedHandler(ISessionConnectedHandler* handler);

  // ---- reconnection --------------------------------------------------------------------------------
  void StartReconnectRoutine(bool useLoading);
  void OnReconnected();
  // The runner went without being asked to, or the service refused the start: back to the lobby.
  void OnUnexpectedShutDown();
  void SetAutoReconnect(bool value);
  void RestoreAutoReconnect() { _currentAutoReconnect = _orgAutoReconnect; }
  // The minigame room start keeps the lobby to go back to when the room cannot be entered.
  void SetPreviousCustomLobbyName(std::string lobbyName) { _previousCustomLobbyName = std::move(lobbyName); }

  // ---- state ---------------------------------------------------------------------------------------
  // The runner; made from its template under the manager when there is none.
  SessionRunner* SRunner();
  SessionMode Mode() const { return _mode; }
  // True while no realtime session runs.
  bool IsShutdown() const { return _isShutdown; }
  bool IsReconnecting() const { return _isReconnecting; }
  bool IsNetworkRunning() const { return _sessionRunner && _sessionRunner->IsRunning(); }
  // The user number of the host whose space is visited; the signed-in user's own when none is.
  std::int32_t HostUserSeqNo() const;
  void SetHostUserSeqNo(std::int32_t userSeqNo) { _hostUserSeqNo = userSeqNo; }
  // The visited host's family number; the signed-in user's own family's when none is visited.
  std::int32_t HostFamilySeqNo() const;
  void SetHostFamilySeqNo(std::int32_t familySeqNo) { _hostFamilySeqNo = familySeqNo; }
  std::string HostUserNickName() const;
  bool IsConnectToBestTwon() const { return _hostUserSeqNo == BEST_USERSEQNO; }
  // The mask of the anonymous look, 0..10 but never 7; -1 while none was drawn.
  std::int32_t SecretMaskIdx() const { return _secretMaskIdx; }
  void TEST_SetSecretMaskIdx(std::int32_t index) { _secretMaskIdx = index; }
  // A session runs on an office-campus scene under a name marked "SECRET_PARK".
  bool IsSecretSession();
  // The name other users see.
  std::string NickName();
  int UserCnt() const { return _sessionRunner ? _sessionRunner->ConnectUserCnt() : 0; }
  bool CanAccessData() const { return _mode != SessionMode::Guest; }
  const std::string& LastConnectedRoomName() const { return _lastConnectedInfo.connectedRoomName; }
  const std::string& LastConnectedLobbyName() const { return _lastConnectedInfo.connectedLobbyName; }
  const ConnectionInfo& LastConnectedInfo() const { return _lastConnectedInfo; }
  bool AutoReconnect() const { return _currentAutoReconnect; }
  const std::string& MinigameEnterSceneName() const { return _minigameEnterSceneName; }
  const std::optional<MovingSceneInfo>& PendingConnect() const { return movingSceneInfo; }
  // The session's one carrier of session-wide remote calls, or null; a second, different one is
  // refused (logged) while the first lives.
  SessionGuestManager* GuestManager() const { return _guestManager.get(); }
  bool SetGuestManager(SessionGuestManager* guestManager);

  Engine::Event<> OnSessionInitialized;
  Engine::Event<> OnSessionShutDown;
  Engine::Event<> OnSessionWillStartAsShared;

  // Visits.
  // Starts, without waiting, the visit to the town of the user (BEST_USERSEQNO: the best town); the
  // spawn setting may be null. A private or decorated town stops it with a popup.
  void GoToUserTown(std::int32_t userSeqNo, const SpawnSetting* spawnSetting);
  // True when the town may be entered; otherwise a popup has said why.
  static Engine::Task<bool> CheckMiboTown(std::int32_t userSeqNo);
  void StartConnectToUserTown();
  void GotoUserHome();
  void GotoUserGround();
  void GoToMediaRoom();
  // Refreshes the family, then enters the family home; callers do not await it.
  Engine::Task<> GoToFamilyRoomAsync();
  void GotoUserFamilyHome();
  void GoToWTown() { GoToMultiSessionTown("DownTown"); }
  void GoToMultiSessionTown(const std::string& sceneName);
  void GoToRoadEducationTown(const RoadEducationClassInfo& classInfo);
  // The teacher's leave also closes the class on the backend.
  void LeaveRoadEducationTown();
  // Ends a visit: Single mode without a host, and the full clean-up change to the lobby scene.
  void LeaveUserSession();
  // Ends a visit and loads the town scene without a session.
  void LeaveToMiboTown();
  // After a town invitation was sent: without a session, the visit to the user's own town; in a
  // session, host mode so that the guest can join.
  void InviteGuest();
  // The last session again, on the scene shown now.
  void ConnectNotSceneChange();
  static SessionMode GetSessionModeFromUserSeqNo(std::int32_t userSeqNo);
  bool IsVisitedTown(std::int32_t hostUserSeqNo) const {
    return _mode == SessionMode::Guest && HostUserSeqNo() == hostUserSeqNo;
  }
  const std::optional<RoadEducationClassInfo>& EducationClassInfo() const { return _educationClassInfo; }
  const SpawnSetting* CurrentSpawnSetting() const { return _currentSpawnSetting.get(); }

  void Init() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // The host number of the featured best town opened from the main menu.
  static constexpr std::int32_t BEST_USERSEQNO = -99;
  // The host number as set, -1 when none is.
  std::int32_t RawHostUserSeqNo() const { return _hostUserSeqNo; }

  bool CleanUp(bool force) override;

 private:
  void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
  Engine::Routine ShutDownAndConnect(MovingSceneInfo info);
  Engine::Routine InitSessionNetwork(int sceneIdx, std::string roomName, bool useFadeIn, bool shouldActivateHandle,
                                     std::string lobbyName);
  // What follows a completed start: the connected state, or the unexpected end of a refused start.
  void FinishStart(const Engine::StartGameResult& result, int sceneIdx, const std::string& roomName,
                   const std::string& lobbyName, bool runnerGone);
  Engine::Routine WaitForRunnerGoneThen(std::function<void()> action);
  Engine::Routine Reconnect(bool useLoading);
  Engine::Routine RejoinLobby(std::string lobbyName);
  void ResetChatAndVoice();
  static void ReturnToLobby();
  void ShowMovementHandle(bool show);
  void FadeInFor(int sceneIdx);
  // Visits.
  static Engine::Task<> VisitUserTown(Engine::Ref<SessionManager> self, std::int32_t userSeqNo,
                                      Engine::Ref<SpawnSetting> spawnSetting);
  void DownloadHostFilesThenConnect();
  void ConnectToSpace(std::string_view sceneName, SessionMode mode, const std::string& roomName, HomeKind kind,
                      const std::string& lobbyName);

  Engine::Ref<SessionRunner> _sessionRunner;
  std::int32_t _hostUserSeqNo = -1;
  std::int32_t _hostFamilySeqNo = -1;
  std::string _hostUserNickName;
  SessionMode _mode = SessionMode::Single;
  Engine::Ref<SessionGuestManager> _guestManager;
  std::string _randomNickname;
  std::int32_t _secretMaskIdx = -1;
  bool _connentTimeOrgSecret = false;
  std::vector<ISessionConnectedHandler*> _sessionConnectedHandlers;
  bool _isShutdown = true;
  ConnectionInfo _lastConnectedInfo;
  bool _isReconnecting = false;
  bool _isPaused = false;
  Engine::LocalDateTime _pauseTime;
  std::string _previousCustomLobbyName;
  std::optional<MovingSceneInfo> movingSceneInfo;
  bool _orgAutoReconnect = true;
  bool _currentAutoReconnect = true;
  std::string _minigameEnterSceneName;
  Engine::EventHandle _sceneLoadedHandle;
  Engine::EventHandle _shutDownHandle;
  // Visits.
  std::optional<RoadEducationClassInfo> _educationClassInfo;
  Engine::Ref<SpawnSetting> _currentSpawnSetting;

  // Minigame and lobby sessions.
 public:
  // Gets a custom lobby's lists; null when the lobby could not be joined.
  using SessionListReceiver = std::function<void(const std::vector<Engine::SessionInfo>* sessions)>;
  static constexpr std::int32_t kMinigamePlayerCount = 10;

  // Joins the custom lobby; every list it publishes reaches the receiver, a refused join one null.
  Engine::Task<> EnterMultiSessionLobby(SessionListReceiver onSessionListUpdated, std::string lobbyName);
  void JoinBumpyraceSession(std::int32_t roomIndex, const std::string& enterSceneName);
  // The listed session's own name and "roomIndex"; a session without one is refused (logged).
  void JoinBumpyraceSession(const Engine::SessionInfo& session, const std::string& enterSceneName);
  void JoinTugOfWarSession(std::int32_t roomIndex, const std::string& enterSceneName);
  void JoinTugOfWarSession(const Engine::SessionInfo& session, const std::string& enterSceneName);
  // Joins or opens the room; a marker in the room's name fixes its scene.
  void ConnectToMinigameSession(int sceneIdx, const std::string& roomName, const std::string& customLobbyName,
                                std::int32_t roomIndex, std::int32_t playerCount, const std::string& enterSceneName);
  void StartMinigameAsShared(int sceneIdx, const std::string& roomName, const std::string& customLobbyName,
                             std::int32_t roomIndex, std::int32_t playerCount, const std::string& enterSceneName);

 private:
  struct MinigameStart {
    int sceneIdx = -1;
    std::string roomName;
    std::string customLobbyName;
    std::int32_t roomIndex = 0;
    std::int32_t playerCount = kMinigamePlayerCount;
    std::string enterSceneName;
  };
  void JoinListedRoom(const Engine::SessionInfo& session, std::string_view sceneName, const std::string& lobbyName,
                      const std::string& enterSceneName);
  Engine::Routine InitMinigameNetwork(MinigameStart start);
  void FinishMinigameStart(const Engine::StartGameResult& result, const MinigameStart& start, bool runnerGone);
};

}  // namespace Plimora
