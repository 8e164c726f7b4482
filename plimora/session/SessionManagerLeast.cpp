// The least of the session manager and the runner that the networked objects call: the names they
// publish, the end of a visit, and the runner's lists of spawners and connected users (the user's
// details from the backend come with the runner's own work).
#include <algorithm>
#include <string>

#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionRunner.h"

namespace Plimora {

// Supplies names, ends visits and keeps the runner's two lists. Both names come from the signed-in
// user unless a host nickname is set. Spawners register with the runner, which looks a user up
// among them and stores the number, as text, with the published nickname; later name queries read
// only that stored list.
std::string SessionManager::NickName() const { return Network::NetworkManager::Instance()->UserNickname(); }

std::string SessionManager::HostUserNickName() const {
  return _hostUserNickName.empty() ? Network::NetworkManager::Instance()->UserNickname() : _hostUserNickName;
}

// The host fields are reset together, and only when the mode is not Single; the change to the
// lobby scene follows in either case.
void SessionManager::LeaveUserSession() {
  if (_mode != SessionMode::Single) {
    _mode = SessionMode::Single;
    _guestManager = nullptr;
    _hostUserSeqNo = -1;
    _hostFamilySeqNo = -1;
    _hostUserNickName.clear();
  }
  ChangeSceneHelper::CleanupObjectsAndChangeScene("MiboLobby");
}

// Null and spawners already listed are ignored, so registering twice is harmless.
void SessionRunner::AddAvatarSpawner(SessionAvatarSpawnerController* spawner) {
  if (!spawner) return;
  auto listed = [spawner](const Engine::Ref<SessionAvatarSpawnerController>& s) { return s.get() == spawner; };
  if (std::none_of(_avatarSpawners.begin(), _avatarSpawners.end(), listed)) _avatarSpawners.emplace_back(spawner);
}

void SessionRunner::RemoveAvatarSpawner(SessionAvatarSpawnerController* spawner) {
  // Also sweeps out entries whose spawner has been destroyed.
  std::erase_if(_avatarSpawners, [spawner](const Engine::Ref<SessionAvatarSpawnerController>& s) {
    return !s || s.get() == spawner;
  });
}

void SessionRunner::GetConnectUserinfo(std::int32_t userSeqNo) {
  for (const Engine::Ref<SessionAvatarSpawnerController>& spawner : _avatarSpawners) {
    if (!spawner || spawner->LocalUserSeqNo() != userSeqNo) continue;
    // The old entry goes first, so a user keeps one entry, with the newest nickname. Without a
    // matching spawner the list stays unchanged.
    RemoveUserInfo(userSeqNo);
    _connectedUserInfo.emplace_back(std::to_string(userSeqNo), spawner->PublishedNickname());
    return;
  }
}

void SessionRunner::RemoveUserInfo(std::int32_t userSeqNo) {
  const std::string key = std::to_string(userSeqNo);
  auto it = std::find_if(_connectedUserInfo.begin(), _connectedUserInfo.end(),
                         [&](const std::pair<std::string, std::string>& user) { return user.first == key; });
  if (it != _connectedUserInfo.end()) _connectedUserInfo.erase(it);
}

// Gives an empty string for a user who was not recorded.
std::string SessionRunner::GetUserNickName(const std::string& userSeqNo) const {
  for (const auto& [number, nickname] : _connectedUserInfo)
    if (number == userSeqNo) return nickname;
  return {};
}

}  // namespace Plimora
