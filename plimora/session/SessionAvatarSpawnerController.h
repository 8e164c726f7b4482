// SessionAvatarSpawnerController: the first networked object of every client in a session. It
// publishes who the client is (user number and nickname) for every client's list of connected
// users, spawns the client's networked avatar for each new body id, and the pet when the player asks.
// Owned by its GameObject; main thread only.
//
//   Engine::GameObject* pet = spawner->SpawnPet(Engine::Resources::Load<Engine::GameObject>(petPath));
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/realtime/NetworkString.h"
#include "engine/realtime/NetworkedProperty.h"
#include "engine/realtime/RpcMethod.h"
#include "plimora/session/SessionController.h"

namespace Plimora {

class Avatar;
class Player;

class SessionAvatarSpawnerController : public SessionController {
 public:
  // The block: after the base's pose, in this order.
  Engine::Networked<std::int32_t> AvatarIndex{this, "AvatarIndex", 0, &SessionAvatarSpawnerController::OnAvatarChanged};
  Engine::Networked<std::int32_t> UserSeqNo{this, "UserSeqNo"};
  Engine::Networked<Engine::NetworkString<Engine::_16>> Nickname{this, "Nickname"};

  // Every client drops the user's entry and fetches it again.
  Engine::RpcMethod<SessionAvatarSpawnerController, std::int32_t> UpdateUserInfoRpc{
      this, Engine::RpcSources::StateAuthority, Engine::RpcTargets::All,
      &SessionAvatarSpawnerController::OnUpdateUserInfo};

  SessionAvatarSpawnerController() = default;
  SessionAvatarSpawnerController(const SessionAvatarSpawnerController& other) = default;

  // Spawns the networked pet template with this spawner's input authority, in the template's own
  // pose, and remembers it; null (logged) outside a session or for a template the session lacks.
  Engine::GameObject* SpawnPet(const Engine::GameObject* petBlueprint);
  Engine::GameObject* SpawnedPet() const { return _pet.get(); }
  Avatar* SpawnedAvatar() const;
  bool IsLocal() const { return _isLocal; }
  // The user this spawner stands for; -1 before its spawned step.
  std::int32_t LocalUserSeqNo() const { return _localUserSeqNo; }
  // The published number, when it is the one the server verified for the spawner's client; a
  // client cannot speak for another user.
  std::optional<std::int32_t> VerifiedUserSeqNo() const;
  std::string PublishedNickname() const;

  // Owner: the nickname or organisation changed.
  void UpdateUserInfo();

  void Spawned() override;
  void Despawned(Engine::NetworkRunner* runner, bool hasState) override;
  void FixedUpdateNetwork() override;
  void OnDestroy() override;

 private:
  void OnAvatarChanged();
  void ListUser();
  Engine::Routine SendUserInfo();
  void OnUpdateUserInfo(std::int32_t userSeqNo);
  void Forget();
  void StopListening();

  Engine::Ref<Player> _player;
  std::int32_t _localUserSeqNo = -1;
  bool _isLocal = false;
  bool _forgotten = false;
  Engine::Ref<Avatar> _avatar;
  Engine::Ref<Engine::GameObject> _pet;
  Engine::EventHandle _nicknameListener = 0, _organizationListener = 0;
};

}  // namespace Plimora
