/*
 * Keeps the list of users present in the session and reports the runner's unplanned end to the
 * session manager. GetConnectUserinfo asks the backend about a user; AddUserInfo takes the answer
 * only while the session runs and a registered spawner belongs to that user, then tells the join
 * handlers. The spawner therefore has to be added before the answer arrives. Losing the network
 * destroys the object, and OnDestroy passes that on.
 */
#include "plimora/session/SessionRunner.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/NetworkSceneManagerDefault.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

template <class T>
void RemoveFirst(std::vector<T*>& list, T* item) {
  // An absent item changes nothing; an item listed twice loses one entry per call.
  if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

bool SessionRuns() {
  const SessionManager* sessions = SessionManager::GetInstance();
  return sessions && !sessions->IsShutdown();
}

// Holds the runner through a Ref because it may be destroyed while the request is under way; the
// answer is then dropped.
Engine::Task<> LookUpUser(Engine::Ref<SessionRunner> runner, std::int32_t userSeqNo) {
  Network::ReqGetUserInformation request;
  request.userSeqNo = userSeqNo;
  std::optional<Network::ResGetUserInformation> found =
      co_await Network::MiboNetworkManager::Instance().GetUserInformation(request);
  if (found && runner) runner->AddUserInfo(userSeqNo, *found);
}

}  // namespace

void SessionRunner::BuildTemplate(Engine::GameObject& root) {
  root.AddComponent<Engine::NetworkRunner>();
  root.AddComponent<SessionCallback>();
  root.AddComponent<Engine::NetworkSceneManagerDefault>();
  // Added last because Awake looks up the other three on the same object.
  root.AddComponent<SessionRunner>();
}

void SessionRunner::Awake() {
  _runner = GetComponent<Engine::NetworkRunner>();
  _sessionCallback = GetComponent<SessionCallback>();
  _networkSceneManager = GetComponent<Engine::NetworkSceneManagerDefault>();
}

Engine::NetworkRunner* SessionRunner::Runner() const { return _runner.get(); }
SessionCallback* SessionRunner::Callback() const { return _sessionCallback.get(); }
Engine::NetworkSceneManagerDefault* SessionRunner::NetworkSceneManager() const { return _networkSceneManager.get(); }

bool SessionRunner::IsRunning() const { return _runner && _runner->IsRunning(); }
// Without a runner component the session counts as shut down, in line with IsRunning.
bool SessionRunner::IsShutdown() const { return !_runner || _runner->IsShutdown(); }

std::string SessionRunner::CurrentSessionName() const {
  return _runner ? _runner->SessionInfo().Name() : std::string();
}

void SessionRunner::Update() {
  // Destroying the object is enough: OnDestroy then tells the manager, unless this end was marked
  // as expected.
  if (SessionRuns() && Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable)
    Engine::Destroy(gameObject());
}

void SessionRunner::OnDestroy() {
  SessionManager* sessions = SessionManager::GetInstance();
  // Without these checks an intended end, or one during a reconnect, would be handled as a lost
  // session.
  if (_dontCheckDestroy || !sessions || sessions->IsShutdown() || sessions->IsReconnecting()) return;
  Engine::Debug::Trace("Runner destroyed start shutDown...");
  sessions->OnUnexpectedShutDown();
}

void SessionRunner::GetConnectUserinfo(std::int32_t userSeqNo) { LookUpUser(this, userSeqNo).Forget(); }

std::optional<std::int32_t> SessionRunner::UserOf(const SessionAvatarSpawnerController& spawner) const {
  // An empty result never equals a number, so a spawner whose user is unknown matches nobody in
  // AddUserInfo.
  return _runner ? _runner->GetPlayerUserId(spawner.InputAuthority()) : std::nullopt;
}

// The number comes from the service's proven identity of the spawner's client, never from what a
// client writes about itself.
void SessionRunner::AddUserInfo(std::int32_t userSeqNo, const Network::ResGetUserInformation& information) {
  // The session may have ended while the backend was answering; a late answer must not list
  // anybody.
  if (!SessionRuns()) return;
  auto spawner = std::find_if(_avatarSpawners.begin(), _avatarSpawners.end(), [&](const auto& candidate) {
    return candidate && UserOf(*candidate) == userSeqNo;
  });
  // Nobody is present without a spawner: if only 1002's is registered, an answer for 1003 is
  // dropped.
  if (spawner == _avatarSpawners.end()) return;
  UserInfo user(std::to_string(userSeqNo));
  // The name the user's own client publishes: a rename reaches the others with the refetch it sends.
  user.Nickname = (*spawner)->PublishedNickname();
  user.PhoneNo = information.phoneNo;
  user.ProfileImageFilePath = information.profileImageFilePath;
  // A second answer for the same user replaces the first, so the count stays one per user.
  auto same = [&](const UserInfo& known) { return known.UserSeqNo == user.UserSeqNo; };
  _connectedUserInfo.erase(std::remove_if(_connectedUserInfo.begin(), _connectedUserInfo.end(), same),
                           _connectedUserInfo.end());
  // A repeated answer moves the user to the end and is announced again: two answers for 1002 leave
  // one entry but make two OnUserJoin calls.
  _connectedUserInfo.push_back(user);
  // Loops over a copy, so a handler may add or remove handlers during the call.
  for (ISessionUserJoinHandler* handler : std::vector(sessionJoinHandlers)) handler->OnUserJoin(user.UserSeqNo);
  SessionManager* sessions = SessionManager::GetInstance();
  if (sessions && sessions->HostUserSeqNo() == userSeqNo) sessions->UpdateHostNickName(user.Nickname.value_or(""));
}

void SessionRunner::RemoveUserInfo(std::int32_t userSeqNo) {
  const std::string text = std::to_string(userSeqNo);
  auto it = std::find_if(_connectedUserInfo.begin(), _connectedUserInfo.end(),
                         [&](const UserInfo& known) { return known.UserSeqNo == text; });
  if (it != _connectedUserInfo.end()) _connectedUserInfo.erase(it);
  // Called even when the user was not listed, so a handler must accept a number it never saw join.
  for (ISessionUserLeftHandler* handler : std::vector(sessionLeftHandlers)) handler->OnUserLeft(text);
}

void SessionRunner::AddAvatarSpawner(SessionAvatarSpawnerController* spawner) {
  if (!spawner) return;
  if (std::none_of(_avatarSpawners.begin(), _avatarSpawners.end(), [&](const auto& s) { return s.get() == spawner; }))
    _avatarSpawners.emplace_back(spawner);
}

// Takes only the spawner off; the user's entry stays until RemoveUserInfo is called.
void SessionRunner::RemoveAvatarSpawner(SessionAvatarSpawnerController* spawner) {
  auto it = std::find_if(_avatarSpawners.begin(), _avatarSpawners.end(),
                         [&](const auto& s) { return s.get() == spawner; });
  if (it != _avatarSpawners.end()) _avatarSpawners.erase(it);
}

std::string SessionRunner::GetUserNickName(const std::string& userSeqNo) const {
  // An empty name can mean no running session, an unlisted user or a user without a nickname.
  // IsExistUserInfo tells whether a user is listed, and does so without asking whether the session
  // runs.
  if (!IsRunning()) return {};
  for (const UserInfo& user : _connectedUserInfo)
    if (user.UserSeqNo == userSeqNo) return user.Nickname.value_or("");
  return {};
}

bool SessionRunner::IsExistUserInfo(const std::string& userSeqNo) const {
  return std::any_of(_connectedUserInfo.begin(), _connectedUserInfo.end(),
                     [&](const UserInfo& user) { return user.UserSeqNo == userSeqNo; });
}

// The lists hold plain pointers, so a handler has to be removed before it is destroyed.
void SessionRunner::RemoveUserJoinHandler(ISessionUserJoinHandler* handler) {
  RemoveFirst(sessionJoinHandlers, handler);
}

void SessionRunner::RemoveUserLeftHandler(ISessionUserLeftHandler* handler) {
  RemoveFirst(sessionLeftHandlers, handler);
}

}  // namespace Plimora
