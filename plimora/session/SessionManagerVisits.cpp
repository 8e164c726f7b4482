// SessionManager: the visit entries. Each one picks the scene, mode, session and lobby of a space and
// connects; the town visit first asks the backend whether the town is open and whose it is, and
// fetches the host's grounds and home so the scene can show them.
#include <exception>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/UserManager.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownStore.h"

namespace Plimora {
namespace {

using Network::MiboNetworkManager;

constexpr const char* kPrivateTown = "비공개 설정된 타운입니다.";
constexpr const char* kDecoratingTown = "꾸미기중인 타운입니다.";
constexpr const char* kTownScene = "MiboTown";

// Either object may be absent, and its step is then skipped. GetInstance is used so that nothing
// has to exist just to be silenced.
void StopMusicAndCloseMainScreens() {
  if (SoundManager* sound = SoundManager::GetInstance()) sound->StopAllBGMs();
  if (Client* client = Client::GetInstance()) client->DeactiveMainUIs();
}

// The backend's message when it sent one (in a failed request's body or a refused envelope), else
// the error's own.
std::string FailureMessage(std::exception_ptr error) {
  // The envelope is tried first because its message is written by the backend, as in a 500 whose
  // body carries its own text; what() would describe only the failed call.
  std::optional<Network::PlimoraDataBase<>> envelope;
  if (Network::PlimoraExceptionExtensions::TryGetPlimoraError(error, envelope) && envelope) return envelope->message;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
  }
  // Reached when the thrown object is no std::exception, so there is no text to take from it.
  return {};
}

void ShowPopup(const std::string& text) {
  // The request may yield no popup, and the text is then dropped.
  if (UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(text))
    popup->Show();
}

// Only a capital Y is a yes; any other character, an unset flag included, counts as no.
bool IsYes(char flag) { return flag == 'Y'; }

// Not awaited by the visit: a refused log only leaves a log line.
Engine::Task<> LogVisit(std::int32_t hostUserSeqNo) {
  // Everything is caught here because the caller forgets the task, so no one would receive the
  // exception.
  try {
    co_await MiboNetworkManager::Instance().SetTownVisitLog(hostUserSeqNo);
  } catch (...) {
    Engine::Debug::LogWarning("[SessionManager] the visit log was refused: " +
                              Network::PlimoraExceptionExtensions::Describe(std::current_exception()));
  }
}

}  // namespace

// Compares with the signed-in user, so the answer is either Host or Guest: for user 1001, 1001
// gives Host and 1002 gives Guest. Shared spaces pass MultiSession themselves and do not ask here.
SessionManager::SessionMode SessionManager::GetSessionModeFromUserSeqNo(std::int32_t userSeqNo) {
  return userSeqNo == MiboNetworkManager::Instance().GetUserData().userSeqNo() ? SessionMode::Host
                                                                               : SessionMode::Guest;
}

void SessionManager::ConnectToSpace(std::string_view sceneName, SessionMode mode, const std::string& roomName,
                                    HomeKind kind, const std::string& lobbyName) {
  const int sceneIdx = Utility::GetSceneBuildIdByName(sceneName);
  // An unknown scene ends the entry before anything is connected, so the running session is not
  // touched from here.
  if (sceneIdx == -1) {
    Engine::Debug::LogError("[SessionManager] the build has no scene \"" + std::string(sceneName) + "\" to visit");
    return;
  }
  ConnectToSession(sceneIdx, mode, roomName, true, kind, true, lobbyName);
}

// ---- the user's town ----------------------------------------------------------------------------

void SessionManager::GoToUserTown(std::int32_t userSeqNo, const SpawnSetting* spawnSetting) {
  // Returns at once; the visit goes on as a forgotten task, which catches its own errors. Callers
  // cannot take the connect as done when this comes back.
  Engine::Debug::Log("[SessionManager] GoToUserTown : " + std::to_string(userSeqNo));
  // The handle only names the spawn point, which is never changed through it.
  VisitUserTown(this, userSeqNo, const_cast<SpawnSetting*>(spawnSetting)).Forget();
}

// Tells whether the town may be entered and shows the reason when it may not. There are three ways
// to a refusal: the error callback filled failure, a flag of the answered town did, or neither a
// town nor a message came, which ends in false without a popup.
Engine::Task<bool> SessionManager::CheckMiboTown(std::int32_t userSeqNo) {
  std::optional<std::string> failure;
  // The callback writes into this coroutine's local, which stays alive while the request below is
  // awaited.
  Network::OnErrorWithException onError = [&failure](std::exception_ptr error) { failure = FailureMessage(error); };
  std::optional<Network::ResGetTown> town =
      co_await MiboNetworkManager::Instance().GetTown(std::to_string(userSeqNo), onError);
  // The open flag is tested first, so a town that is closed and being decorated at once (N and Y)
  // is reported as private.
  if (town && !IsYes(town->userTownOpenYn))
    failure = kPrivateTown;
  else if (town && IsYes(town->userTownEditYn))
    failure = kDecoratingTown;
  if (town && !failure) co_return true;
  // A refusal the town request absorbs has been logged and carries no message to show.
  if (failure) ShowPopup(*failure);
  co_return false;
}

// Takes the manager as a handle because it may be destroyed while a request is awaited. After each
// wait the handle is tested before it is used again.
Engine::Task<> SessionManager::VisitUserTown(Engine::Ref<SessionManager> self, std::int32_t userSeqNo,
                                             Engine::Ref<SpawnSetting> spawnSetting) {
  try {
    if (!co_await CheckMiboTown(userSeqNo) || !self) co_return;
    // Comes after the check, so a refused visit leaves the music and the screens of the current
    // place as they were.
    StopMusicAndCloseMainScreens();
    // Kept in the manager because the connect may start much later, from a download callback;
    // StartConnectToUserTown uses it there.
    if (spawnSetting) self->_currentSpawnSetting = spawnSetting;
    // A host already known needs no lookup or downloads. The stored number is the owner the lookup
    // found: after asking for the best town and getting 1002, asking for the best town again does
    // not match and looks the owner up anew.
    if (self->_hostUserSeqNo == userSeqNo) {
      self->StartConnectToUserTown();
      co_return;
    }
    Network::ReqGetUserInformation request;
    request.userSeqNo = userSeqNo;
    std::optional<Network::ResGetUserInformation> host =
        co_await MiboNetworkManager::Instance().GetUserInformation(request);
    // Without a host there is no name to build a session from, so the visit ends before the stored
    // host is changed.
    if (!host || !self) co_return;
    // The host fields are set before the downloads start, since both the downloads and the connect
    // after them take the host from here.
    self->_hostUserSeqNo = host->userSeqNo;
    self->_hostUserNickName = host->nickname.value_or("");
    self->_hostFamilySeqNo = host->familySeqNo;
    UserManager::Instance()->UpdateNickname(std::to_string(host->userSeqNo), self->_hostUserNickName);
    // Only starts the chain and does not wait for it, so the visit log below may go out before or
    // after the connect.
    self->DownloadHostFilesThenConnect();
    // Asked of the owner the lookup found, so the best town of one's own is no visit.
    if (GetSessionModeFromUserSeqNo(host->userSeqNo) == SessionMode::Guest && host->userSeqNo != BEST_USERSEQNO) {
      LogVisit(host->userSeqNo).Forget();
      MiboNetworkManager::Instance().SetJoinMultiPlay(host->userSeqNo).Forget();
    }
  } catch (...) {
    Engine::Debug::LogError("[SessionManager] the town visit failed: " +
                            Network::PlimoraExceptionExtensions::Describe(std::current_exception()));
  }
}

// Missing files do not stop the visit: the scene shows what it has.
void SessionManager::DownloadHostFilesThenConnect() {
  // Grounds come first, then the home, then the connect. Each step passes the same callback for
  // success and failure, so either outcome leads on to the next one.
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  const std::string host = std::to_string(_hostUserSeqNo);
  Engine::Ref<SessionManager> self(this);
  auto connect = [self] {
    if (self) self->StartConnectToUserTown();
  };
  auto twinHome = [self, host, connect] {
    // Looked up again instead of captured, because the network manager may be gone by the time the
    // grounds have been fetched.
    if (Network::NetworkManager* network = Network::NetworkManager::GetInstance(); self && network)
      network->DownloadTwinHome(host, connect, connect);
  };
  network->DownloadTargetUserGrounds(host, twinHome, twinHome);
}

// The last step of both paths of a visit, for a new host and for a repeated one. The connect is
// requested first; the rest places the player when the town scene is already the current one.
void SessionManager::StartConnectToUserTown() {
  const std::int32_t host = HostUserSeqNo();
  ConnectToSpace(kTownScene, GetSessionModeFromUserSeqNo(host), GetUserSessionName(host, UserSessionTypes::Town, ""),
                 HomeKind::Cnt, GetUserLobbyName(host));
  // From another scene there is nobody to place yet, so the spawn setting is left in the manager.
  if (SceneChangeManager::Instance()->CurrentSceneName() != kTownScene) return;
  Client* client = Client::GetInstance();
  // A player inside a store is brought out first, so that the spawn point is applied to someone
  // standing in the town.
  if (Player* player = client ? client->Player() : nullptr; player && player->IsInStore())
    if (MiboTownStore* store = MiboTownStore::CurrentEnteredStore()) store->GoToOutSideByForce(true);
  if (client) {
    if (_currentSpawnSetting)
      client->ApplySpawnSetting(_currentSpawnSetting.get());
    else
      client->ApplySpawnSetting();
  }
  // Used up, so that a later visit without a setting of its own does not start at this spawn
  // point.
  _currentSpawnSetting = nullptr;
}

// ---- homes, grounds and rooms -------------------------------------------------------------------

void SessionManager::GotoUserHome() {
  Engine::Debug::Log("[SessionManager] GotoUserHome : " + std::to_string(HostUserSeqNo()));
  StopMusicAndCloseMainScreens();
  const std::int32_t host = HostUserSeqNo();
  // Town, home, ground and TV room of one host share the lobby name made from the host's number;
  // only the session name tells them apart.
  ConnectToSpace("MiboHome", GetSessionModeFromUserSeqNo(host), GetUserSessionName(host, UserSessionTypes::Home, ""),
                 HomeKind::SingleHome, GetUserLobbyName(host));
}

void SessionManager::GotoUserGround() {
  Engine::Debug::Log("[SessionManager] GotoUserGround : " + std::to_string(HostUserSeqNo()));
  StopMusicAndCloseMainScreens();
  const std::int32_t host = HostUserSeqNo();
  // The index has to be chosen in the scene change manager before this call. It becomes part of
  // the session name, so ground 2 of host 1002 is a different room from ground 1.
  const std::string ground = std::to_string(SceneChangeManager::Instance()->EnterGroundIdx());
  ConnectToSpace("MiboHome", GetSessionModeFromUserSeqNo(host),
                 GetUserSessionName(host, UserSessionTypes::Ground, ground), HomeKind::DreamHome,
                 GetUserLobbyName(host));
}

void SessionManager::GoToMediaRoom() {
  Engine::Debug::Log("[SessionManager] GoToMediaRoom");
  StopMusicAndCloseMainScreens();
  const HomeKind kind = SceneChangeManager::Instance()->HomeKind();
  // The TV room belongs to the home it was entered from. From a family home it is named after the
  // family and has no host, hence MultiSession and an empty lobby; otherwise it follows the host
  // like the home does.
  if (kind == HomeKind::FamilyHome) {
    ConnectToSpace("MediaRoom_Base", SessionMode::MultiSession,
                   GetFamilyRoomName(HostFamilySeqNo(), UserSessionTypes::TV), kind, "");
    return;
  }
  const std::int32_t host = HostUserSeqNo();
  ConnectToSpace("MediaRoom_Base", GetSessionModeFromUserSeqNo(host),
                 GetUserSessionName(host, UserSessionTypes::TV, ""), kind, GetUserLobbyName(host));
}

// Refreshes the family before entering its home, since the room is named after the family number.
// The handle is tested after the waits because the manager may go meanwhile.
Engine::Task<> SessionManager::GoToFamilyRoomAsync() {
  Engine::Debug::Log("[SessionManager] GoToFamilyRoomAsync");
  Engine::Ref<SessionManager> self(this);
  bool updated = false;
  MemberManager* members = MemberManager::Instance();
  // Added before the request is sent, so that an early answer is not missed. The handler writes to
  // a local of this coroutine and therefore has to be removed before the coroutine ends.
  const Engine::EventHandle handle =
      members->OnFamilyDataUpdate.Add([&updated](const std::vector<MemberData>&) { updated = true; });
  using Action = Network::NetworkManager::Action;
  Network::NetworkManager::Instance()->GetFamilyUserinfo(Action(), Action());
  // The family request ends in the update on success and failure alike, within its own time-out.
  co_await Engine::WaitUntil([&updated, self] { return updated || !self || !MemberManager::GetInstance(); });
  // Fetched anew, as the second wait condition allows for a member manager that has been
  // destroyed; the earlier pointer would then dangle.
  if (MemberManager* live = MemberManager::GetInstance()) live->OnFamilyDataUpdate.Remove(handle);
  // The scene-move picture, not the canvas: the network indicator keeps the canvas itself active.
  co_await Engine::WaitUntil([self] {
    LoadingUI* loading = LoadingUI::Instance();
    return !self || !loading || !loading->NowLoading();
  });
  if (self) self->GotoUserFamilyHome();
}

void SessionManager::GotoUserFamilyHome() {
  Engine::Debug::Log("[SessionManager] GotoUserFamilyHome : " + std::to_string(HostFamilySeqNo()));
  StopMusicAndCloseMainScreens();
  ConnectToSpace("MiboHome", SessionMode::MultiSession, GetFamilyRoomName(HostFamilySeqNo(), UserSessionTypes::Home),
                 HomeKind::FamilyHome, "");
}

// ---- public towns and classes -------------------------------------------------------------------

void SessionManager::GoToMultiSessionTown(const std::string& sceneName) {
  StopMusicAndCloseMainScreens();
  // Downtown has a session name of its own; any other public town uses its scene name, so everyone
  // who enters the same scene asks for the same session.
  const std::string name = sceneName == "DownTown" ? DOWNTOWN_SESSION_NAME() : sceneName;
  ConnectToSpace(sceneName, SessionMode::MultiSession, MakeFinalSessionName(name), HomeKind::Cnt, "");
}

void SessionManager::GoToRoadEducationTown(const RoadEducationClassInfo& classInfo) {
  StopMusicAndCloseMainScreens();
  // Kept for the leave, which needs the class number to delete the class.
  _educationClassInfo = classInfo;
  if (_hostUserSeqNo != classInfo.teacherSeqNo) {
    _hostUserSeqNo = classInfo.teacherSeqNo;
    _hostUserNickName = classInfo.teacherNickname;
    UserManager::Instance()->UpdateNickname(std::to_string(classInfo.teacherSeqNo), classInfo.teacherNickname);
  }
  // The session name is passed as the class gives it, without MakeFinalSessionName, unlike the
  // public towns. The teacher's number decides the mode, so the teacher enters as Host and a
  // student as Guest.
  ConnectToSpace(classInfo.educationTownSceneName, GetSessionModeFromUserSeqNo(classInfo.teacherSeqNo),
                 classInfo.sessionName, HomeKind::Cnt, "");
}

// ---- leaving ------------------------------------------------------------------------------------

void SessionManager::LeaveRoadEducationTown() {
  // The role must be read before LeaveUserSession, which resets the mode to Single. The request is
  // not awaited, so leaving does not depend on its answer.
  if (_mode == SessionMode::Host && _educationClassInfo)
    MiboNetworkManager::Instance().DeleteClassRoom(_educationClassInfo->classSeqNo).Forget();
  LeaveUserSession();
}

void SessionManager::LeaveUserSession() {
  // The mode is reset before the clean-up is started, while this manager is still there to take
  // it.
  if (_mode != SessionMode::Single) SetMode(SessionMode::Single);
  ChangeSceneHelper::CleanupObjectsAndChangeScene(kLobbyScene);
}

// Like LeaveUserSession, but with the session clean-up instead of the object clean-up, and with
// the town as the target instead of the lobby.
void SessionManager::LeaveToMiboTown() {
  if (_mode != SessionMode::Single) SetMode(SessionMode::Single);
  ChangeSceneHelper::CleanupSessionAndChangeScene(kTownScene);
}

void SessionManager::InviteGuest() {
  // With no session running there is nothing to invite into, so the user's own town is opened
  // through the normal visit, checks included. A running session keeps its room and scene, and
  // only the mode turns to Host.
  if (_isShutdown) {
    GoToUserTown(MiboNetworkManager::Instance().GetUserData().userSeqNo(), nullptr);
    return;
  }
  _mode = SessionMode::Host;
}

void SessionManager::ConnectNotSceneChange() {
  // Joins the last room again under its recorded names and mode. The scene index is that of the
  // active scene, so the target is the scene the user is already in.
  ConnectToSession(Engine::SceneManager::GetActiveScene().buildIndex(), _lastConnectedInfo.connectedMode,
                   _lastConnectedInfo.connectedRoomName, true, HomeKind::Cnt, true,
                   _lastConnectedInfo.connectedLobbyName);
}

}  // namespace Plimora
