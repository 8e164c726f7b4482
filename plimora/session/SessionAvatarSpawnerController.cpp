#include "plimora/session/SessionAvatarSpawnerController.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/session/SessionLocalUser.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionRunner.h"

namespace Plimora {
namespace {

// The app's part of the runner's object; a runner without one (another process's stand-in in a
// test) keeps no lists.
SessionRunner* RunnerLists(Engine::NetworkRunner* runner) {
  return runner ? runner->GetComponent<SessionRunner>() : nullptr;
}

}  // namespace

Avatar* SessionAvatarSpawnerController::SpawnedAvatar() const { return _avatar.get(); }

std::optional<std::int32_t> SessionAvatarSpawnerController::VerifiedUserSeqNo() const {
  if (!IsSpawned()) return std::nullopt;
  std::optional<std::int32_t> verified = SessionVerifiedUserSeqNo(Runner(), InputAuthority());
  if (!verified || *verified != UserSeqNo.Get()) return std::nullopt;
  return verified;
}

std::string SessionAvatarSpawnerController::PublishedNickname() const { return Nickname.Get().Value(); }

void SessionAvatarSpawnerController::Spawned() {
  SessionController::Spawned();
  SessionRunner* lists = RunnerLists(Runner());
  if (lists) lists->AddAvatarSpawner(this);
  if (HasInputAuthority()) {
    _player = SessionLocalPlayer(Runner());
    if (_player) _player->RefreshAvatar();
    // AvatarIndex starts at 0, so body 0 would raise no change.
    if (!_player || _player->CurrentAvatarIndex() == 0) OnAvatarChanged();
    UserSeqNo.Set(SessionLocalUserSeqNo(Runner()));
    Nickname.Set(SessionManager::Instance()->NickName());
    _isLocal = true;
    _nicknameListener = Network::NetworkManager::Instance()->OnChangeNickNameEvent.Add([this] { UpdateUserInfo(); });
    _organizationListener = OrganizationManager::Instance()->OnUpdateMyOrgListener.Add([this] { UpdateUserInfo(); });
  } else {
    Engine::DontDestroyOnLoad(gameObject());
  }
  ListUser();
}

void SessionAvatarSpawnerController::ListUser() {
  _localUserSeqNo = VerifiedUserSeqNo().value_or(-1);
  SessionRunner* lists = RunnerLists(Runner());
  if (lists && _localUserSeqNo >= 0) lists->GetConnectUserinfo(_localUserSeqNo);
}

void SessionAvatarSpawnerController::FixedUpdateNetwork() {
  SessionController::FixedUpdateNetwork();
  // The owner publishes its user in its spawned step, which may reach the others a tick after the
  // object itself.
  if (_localUserSeqNo < 0) ListUser();
  if (!HasInputAuthority() || !_player) return;
  // -1 while the player rebuilds its body.
  const int id = _player->CurrentAvatarIndex();
  if (id >= 0 && AvatarIndex.Get() != id) AvatarIndex.Set(id);
}

void SessionAvatarSpawnerController::OnAvatarChanged() {
  if (!HasStateAuthority()) return;
  const Engine::GameObject* blueprint = Engine::NetworkPrefabTable::Find(Avatar::kBlueprint);
  Engine::NetworkObject* spawned =
      blueprint ? Runner()->Spawn(blueprint, std::nullopt, std::nullopt, InputAuthority()) : nullptr;
  if (!spawned) {
    Engine::Debug::LogError("[SessionAvatarSpawnerController] no networked avatar to spawn");
    return;
  }
  _avatar = spawned->GetComponent<Avatar>();
}

void SessionAvatarSpawnerController::UpdateUserInfo() {
  if (!IsSpawned() || !HasStateAuthority()) return;
  Nickname.Set(SessionManager::Instance()->NickName());
  StartCoroutine(SendUserInfo());
}

Engine::Routine SessionAvatarSpawnerController::SendUserInfo() {
  // The call is reliable and goes at once; the new nickname travels with a tick, and must be there
  // when the others fetch the user again.
  co_await AfterNextTick();
  if (IsSpawned()) UpdateUserInfoRpc(UserSeqNo.Get());
}

void SessionAvatarSpawnerController::OnUpdateUserInfo(std::int32_t userSeqNo) {
  // Only the user this spawner stands for: its owner cannot refresh someone else's entry.
  if (userSeqNo != _localUserSeqNo || userSeqNo < 0) return;
  if (SessionRunner* lists = RunnerLists(Runner())) {
    lists->RemoveUserInfo(userSeqNo);
    lists->GetConnectUserinfo(userSeqNo);
  }
}

Engine::GameObject* SessionAvatarSpawnerController::SpawnPet(const Engine::GameObject* petBlueprint) {
  Engine::NetworkRunner* runner = Runner();
  if (!runner || !petBlueprint) {
    Engine::Debug::LogError("[SessionAvatarSpawnerController] no session to spawn the pet in");
    return nullptr;
  }
  Engine::NetworkObject* spawned = runner->Spawn(petBlueprint, std::nullopt, std::nullopt, InputAuthority());
  _pet = spawned ? spawned->gameObject() : nullptr;
  return _pet.get();
}

void SessionAvatarSpawnerController::Despawned(Engine::NetworkRunner* runner, bool /*hasState*/) {
  SessionRunner* lists = RunnerLists(runner);
  if (!lists || _forgotten) return;
  _forgotten = true;
  lists->RemoveAvatarSpawner(this);
  lists->RemoveUserInfo(_localUserSeqNo);
}

void SessionAvatarSpawnerController::OnDestroy() {
  if (IsSpawned() && SessionManager::GetInstance()) Despawned(Runner(), HasStateAuthority());
  if (!_isLocal) return;
  if (auto* network = Network::NetworkManager::GetInstance()) network->OnChangeNickNameEvent.Remove(_nicknameListener);
  if (auto* organization = OrganizationManager::GetInstance())
    organization->OnUpdateMyOrgListener.Remove(_organizationListener);
}

}  // namespace Plimora
