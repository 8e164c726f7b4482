// SessionManager, in files by concern: this one the state, the host and the secret identity;
// SessionManagerConnect.cpp connects, switches and shuts down; SessionManagerReconnect.cpp recovers;
// SessionManagerNames.cpp builds the names; SessionManagerVisits.cpp enters and leaves spaces.
#include "plimora/session/SessionManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/core/StringDefine.h"
#include "plimora/core/Utility.h"
#include "plimora/social/MemberManager.h"

namespace Plimora {

void SessionManager::Init() {
  _shutDownHandle = OnSessionShutDown.Add([this] { ResetChatAndVoice(); });
  // Removing the old handle first keeps one scene subscription when Init runs again; otherwise
  // each scene load would be handled twice.
  Engine::SceneManager::sceneLoaded.Remove(_sceneLoadedHandle);
  _sceneLoadedHandle = Engine::SceneManager::sceneLoaded.Add(
      [this](Engine::Scene scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

// Both handlers capture this, so they must be gone before the manager is.
void SessionManager::OnDestroy() {
  Engine::SceneManager::sceneLoaded.Remove(_sceneLoadedHandle);
  OnSessionShutDown.Remove(_shutDownHandle);
}

// Built on first use and kept: later calls return the same runner until _sessionRunner is empty
// again. Null means the template could not be loaded.
SessionRunner* SessionManager::SRunner() {
  if (_sessionRunner) return _sessionRunner.get();
  // The template is registered once under its name, since a later runner finds it already there.
  if (!Engine::Blueprints::IsRegistered(kRunnerBlueprint))
    Engine::Blueprints::Register(kRunnerBlueprint, &SessionRunner::BuildTemplate);
  const SessionRunner* blueprint = Engine::Resources::Load<SessionRunner>(kRunnerBlueprint);
  if (!blueprint) {
    Engine::Debug::LogError(std::string("[SessionManager] the template ") + kRunnerBlueprint + " has no runner");
    return nullptr;
  }
  SessionRunner* runner = Engine::Instantiate(blueprint, transform(), false);
  // The runner becomes a child of the manager, and its local pose is reset so that it sits exactly
  // on its parent.
  runner->transform()->SetLocalPosition(Engine::Vector3::zero());
  runner->transform()->SetLocalRotation(Engine::Quaternion::identity());
  runner->transform()->SetLocalScale(Engine::Vector3::one());
  _sessionRunner = runner;
  return runner;
}

void SessionManager::SetMode(SessionMode mode) {
  _mode = mode;
  // Single means no visit, so the host's data goes with it; the host getters then answer with the
  // signed-in user's own.
  if (mode == SessionMode::Single) ClearGuest();
}

// -1 and the empty name are the "no host" marks that the getters test for, so these values must
// match theirs.
void SessionManager::ClearGuest() {
  _guestManager = nullptr;
  _hostUserSeqNo = -1;
  _hostFamilySeqNo = -1;
  _hostUserNickName.clear();
  _educationClassInfo.reset();
}

void SessionManager::UpdateHostNickName(const std::string& nickname) {
  // Compared with the getter, which falls back to the user's own name: while no host name is
  // stored, passing that same name stores nothing, and the getter still returns it.
  if (nickname != HostUserNickName()) _hostUserNickName = nickname;
}

void SessionManager::RemoveSessionConnectedHandler(ISessionConnectedHandler* handler) {
  // Removes the first match only; a handler that is not in the list is ignored.
  auto it = std::find(_sessionConnectedHandlers.begin(), _sessionConnectedHandlers.end(), handler);
  if (it != _sessionConnectedHandlers.end()) _sessionConnectedHandlers.erase(it);
}

std::int32_t SessionManager::HostUserSeqNo() const {
  return _hostUserSeqNo != -1 ? _hostUserSeqNo : Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
}

std::int32_t SessionManager::HostFamilySeqNo() const {
  if (_hostFamilySeqNo != -1) return _hostFamilySeqNo;
  const std::string& own = MemberManager::Instance()->familySeqNo;
  // from_chars leaves the number untouched when the text is empty, does not start with a number or
  // overflows, so -1 comes back then. "42" gives 42.
  std::int32_t number = -1;
  std::from_chars(own.data(), own.data() + own.size(), number);
  return number;
}

std::string SessionManager::HostUserNickName() const {
  if (!_hostUserNickName.empty()) return _hostUserNickName;
  return Network::MiboNetworkManager::Instance().GetUserData().nickname().value_or("");
}

bool SessionManager::SetGuestManager(SessionGuestManager* guestManager) {
  // Null always clears the entry and setting the same object again succeeds; a different one is
  // refused while one is held, and the first stays.
  if (guestManager && _guestManager && _guestManager.get() != guestManager) {
    Engine::Debug::LogError("GuestManager가 이미 존재하는데 다른 GuestManager를 설정하려고 합니다.");
    return false;
  }
  _guestManager = guestManager;
  return true;
}

void SessionManager::AssignSecretModeInfo() {
  constexpr int kSkippedMask = 7;
  // Starting at the skipped value makes the loop draw at least once; it draws again for as long as
  // 7 comes up.
  int index = kSkippedMask;
  while (index == kSkippedMask) index = Engine::Random::Range(0, 11);
  _secretMaskIdx = index;
  // Mask and nickname share one index, so they form a fixed pair: a draw of 3 gives mask 3 and the
  // nickname at position 3.
  _randomNickname = std::string(StringDefine::RANDOM_NICKNAMES[static_cast<std::size_t>(index)]);
}

bool SessionManager::IsSecretSession() {
  // Tests the member instead of calling SRunner(), so that a mere question does not build a
  // runner.
  if (_isShutdown || !_sessionRunner) return false;
  Engine::NetworkRunner* runner = _sessionRunner->Runner();
  if (!runner || !runner->IsRunning() || !Utility::IsZurIduzScene(runner->CurrentScene())) return false;
  const std::string name = runner->SessionInfo().Name();
  // The mark may stand anywhere in the session name, which is read only once the runner is running
  // on the campus scene.
  return !name.empty() && name.find("SECRET_PARK") != std::string::npos;
}

std::string SessionManager::NickName() {
  Engine::NetworkRunner* runner = _sessionRunner ? _sessionRunner->Runner() : nullptr;
  const bool campus = runner && Utility::IsZurIduzScene(runner->CurrentScene());
  // The random name needs the campus scene plus a secret session or the organization's secret
  // setting; in any other scene the account's nickname is used, even if that setting is on.
  if (campus && (IsSecretSession() || OrganizationManager::Instance()->IsSecret())) return _randomNickname;
  return Network::NetworkManager::Instance()->UserNickname();
}

// Without force the manager survives a clean-up and reports false; the base is called only when
// forced.
bool SessionManager::CleanUp(bool force) { return force && ISingleton::CleanUp(true); }

}  // namespace Plimora
