// SessionRunner: the running session's object, made from the template
// "_Local/Blueprints/Session/SessionRunner" (the service's runner, the app's SessionCallback, the
// networked scene manager and this component) and replaced after every shutdown that destroys it. It
// keeps the users present (those whose avatar spawner is registered and for whom the backend answered),
// the avatar spawners of the session and the static join and left handler lists, which outlive runner
// objects. Each frame it destroys itself when the device loses the internet during a session; a
// destruction nobody expected ends the session as unexpected. Owned by its GameObject, a child of the
// session manager's; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/core/UserManager.h"
#include "plimora/session/ISessionUserJoinHandler.h"
#include "plimora/session/ISessionUserLeftHandler.h"

namespace Engine {
class NetworkRunner;
class NetworkSceneManagerDefault;
}  // namespace Engine

namespace Plimora {

namespace Network {
struct ResGetUserInformation;
}

class SessionCallback;
class SessionAvatarSpawnerController;

class SessionRunner : public Engine::Behaviour {
 public:
  SessionRunner() = default;
  SessionRunner(const SessionRunner& other) : Engine::Behaviour(other) {}

  Engine::NetworkRunner* Runner() const;
  SessionCallback* Callback() const;
  Engine::NetworkSceneManagerDefault* NetworkSceneManager() const;
  const std::vector<UserInfo>& ConnectedUserInfo() const { return _connectedUserInfo; }
  int ConnectUserCnt() const { return static_cast<int>(_connectedUserInfo.size()); }
  std::string CurrentSessionName() const;
  bool IsRunning() const;
  bool IsShutdown() const;

  // Asks the backend for the user and, when it answers, adds the user.
  void GetConnectUserinfo(std::int32_t userSeqNo);
  void AddUserInfo(std::int32_t userSeqNo, const Network::ResGetUserInformation& information);
  void RemoveUserInfo(std::int32_t userSeqNo);
  void AddAvatarSpawner(SessionAvatarSpawnerController* spawner);
  void RemoveAvatarSpawner(SessionAvatarSpawnerController* spawner);
  const std::vector<Engine::Ref<SessionAvatarSpawnerController>>& AvatarSpawners() const { return _avatarSpawners; }
  // Empty when none, or when no session runs.
  std::string GetUserNickName(const std::string& userSeqNo) const;
  bool IsExistUserInfo(const std::string& userSeqNo) const;

  static void AddUserJoinHandler(ISessionUserJoinHandler* handler) { sessionJoinHandlers.push_back(handler); }
  static void RemoveUserJoinHandler(ISessionUserJoinHandler* handler);
  static void AddUserLeftHandler(ISessionUserLeftHandler* handler) { sessionLeftHandlers.push_back(handler); }
  static void RemoveUserLeftHandler(ISessionUserLeftHandler* handler);

  // No unexpected-shutdown handling follows this runner's destruction.
  void DontCheckDestroy() { _dontCheckDestroy = true; }
  bool ChecksDestroy() const { return !_dontCheckDestroy; }

  // The template's parts; Instance of the session manager makes the object from it.
  static void BuildTemplate(Engine::GameObject& root);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The verified user number of a spawner's client, when the session knows it.
  std::optional<std::int32_t> UserOf(const SessionAvatarSpawnerController& spawner) const;

  Engine::Ref<Engine::NetworkRunner> _runner;
  Engine::Ref<SessionCallback> _sessionCallback;
  Engine::Ref<Engine::NetworkSceneManagerDefault> _networkSceneManager;
  std::vector<UserInfo> _connectedUserInfo;
  std::vector<Engine::Ref<SessionAvatarSpawnerController>> _avatarSpawners;
  bool _dontCheckDestroy = false;

  static inline std::vector<ISessionUserJoinHandler*> sessionJoinHandlers;
  static inline std::vector<ISessionUserLeftHandler*> sessionLeftHandlers;
};

}  // namespace Plimora
