#include "plimora/session/SessionManager.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/core/Client.h"
#include "plimora/core/Utility.h"
#include "plimora/social/MemberManager.h"
#include "plimora/session/SessionGuestManager.h"

namespace Plimora {

SessionRunner* SessionManager::SRunner() {
  if (!_runner) {
    Engine::GameObject* runner = Engine::GameObject::Create("SessionRunner", transform());
    _runner = runner->AddComponent<SessionRunner>();
  }
  return _runner.get();
}

void SessionManager::ShutDown(std::function<void()> shutDownAction, bool /*willStartAsShared*/) {
  // No runner runs yet, so the shut-down is complete at once.
  _isShutdown = true;
  if (shutDownAction) shutDownAction();
}

void SessionManager::MoveScene(int sceneIdx) {
  if (Client* client = Client::GetInstance()) client->OnBeforeLoadMultiScene();
  Engine::SceneManager::LoadScene(sceneIdx);
}

void SessionManager::GoToUserTown(std::int32_t userSeqNo, const SpawnSetting* /*spawnSetting*/) {
  Engine::Debug::Log("[SessionManager] GoToUserTown : " + std::to_string(userSeqNo));
}

Engine::Task<> SessionManager::GoToFamilyRoomAsync() {
  Engine::Debug::Log("[SessionManager] GoToFamilyRoomAsync");
  co_return;
}

void SessionManager::InviteGuest() {
  if (_isShutdown) {
    GoToUserTown(Network::MiboNetworkManager::Instance().GetUserData().userSeqNo(), nullptr);
    return;
  }
  if (_mode == SessionMode::Host) return;
  _mode = SessionMode::Host;
  Engine::Debug::Log("[SessionManager] InviteGuest : host mode");
}

std::int32_t SessionManager::HostUserSeqNo() const {
  return _hostUserSeqNo != -1 ? _hostUserSeqNo : Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
}

std::int32_t SessionManager::HostFamilySeqNo() const {
  if (_hostFamilySeqNo != -1) return _hostFamilySeqNo;
  const std::string& own = MemberManager::Instance()->familySeqNo;
  std::int32_t number = -1;
  std::from_chars(own.data(), own.data() + own.size(), number);
  return number;
}

bool SessionManager::SetGuestManager(SessionGuestManager* guestManager) {
  if (guestManager && _guestManager && _guestManager.get() != guestManager) return false;
  _guestManager = guestManager;
  return true;
}

bool SessionManager::IsSecretSession() {
  if (_isShutdown || !_runner) return false;
  auto* runner = _runner->GetComponent<Engine::NetworkRunner>();
  if (!runner || !runner->IsRunning() || !Utility::IsZurIduzScene(runner->CurrentScene())) return false;
  const std::string name = runner->SessionInfo().Name();
  return !name.empty() && name.find("SECRET_PARK") != std::string::npos;
}

bool SessionManager::CleanUp(bool force) { return force && ISingleton::CleanUp(true); }

}  // namespace Plimora
