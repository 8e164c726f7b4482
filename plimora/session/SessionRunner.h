// SessionRunner: the object that runs the realtime session of the session manager. So far only
// whether it runs (never, until sessions come with their own work) and the mark that its coming
// destruction is expected, set by the full clean-up scene change. Owned by its GameObject, a child
// of the session manager's; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class SessionAvatarSpawnerController;

class SessionRunner : public Engine::Behaviour {
 public:
  SessionRunner() = default;
  SessionRunner(const SessionRunner& other) = default;

  bool IsRunning() const { return _isRunning; }
  // No unexpected-shutdown handling follows this runner's destruction.
  void DontCheckDestroy() { _checkDestroy = false; }
  bool ChecksDestroy() const { return _checkDestroy; }

  // The spawners of every client in the session, each listed once.
  void AddAvatarSpawner(SessionAvatarSpawnerController* spawner);
  void RemoveAvatarSpawner(SessionAvatarSpawnerController* spawner);
  const std::vector<Engine::Ref<SessionAvatarSpawnerController>>& AvatarSpawners() const { return _avatarSpawners; }
  // Lists the user as connected, with the nickname its spawner publishes, while that spawner is here.
  void GetConnectUserinfo(std::int32_t userSeqNo);
  void RemoveUserInfo(std::int32_t userSeqNo);
  int ConnectUserCnt() const { return static_cast<int>(_connectedUserInfo.size()); }
  // Empty when the user is not connected.
  std::string GetUserNickName(const std::string& userSeqNo) const;

 private:
  bool _isRunning = false;
  bool _checkDestroy = true;
  std::vector<Engine::Ref<SessionAvatarSpawnerController>> _avatarSpawners;
  std::vector<std::pair<std::string, std::string>> _connectedUserInfo;  // user number (text), nickname
};

}  // namespace Plimora
