// The player's pet: made locally outside a session, spawned as a networked object inside one.
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetTypes.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

// Clears the pending mark however the routine ends, stopped with its object included.
struct PendingMark {
  Engine::Ref<Player> player;
  // Points into the player itself, so it may be written only while the player still exists.
  bool* pending;
  ~PendingMark() {
    if (player) *pending = false;
  }
};

// Null while the session is missing, shut down or has no callback component yet; callers ask again
// instead of keeping the result.
SessionAvatarSpawnerController* OwnSpawner() {
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions || sessions->IsShutdown()) return nullptr;
  auto* callback = sessions->SRunner()->GetComponent<SessionCallback>();
  return callback ? callback->Spawner() : nullptr;
}

}  // namespace

bool Player::IsPetActivate() const { return pet && pet->gameObject()->activeInHierarchy(); }

Engine::Task<> Player::LoadPet() {
  Engine::Ref<Player> self(this);
  Engine::Task<std::optional<PetData>> load = PetManager::Instance()->GetPetData();
  std::optional<PetData> record = co_await load;
  // The player may be gone once the data arrives, so self is tested first. A pet also needs a
  // record, a registered manager and the record's active mark.
  if (self && record && PetManager::Instance()->isRegistered && record->petActivate) self->SetPet(record);
}

void Player::DestroyOldPet() {
  if (pet) Engine::Destroy(pet->gameObject());
  pet = nullptr;
}

void Player::SetPet(const std::optional<PetData>& petData) {
  if (!petData) return;
  // The old pet goes before it is known whether a new one can be made, so a call that returns
  // early below leaves the player without a pet.
  DestroyOldPet();
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions || sessions->IsShutdown()) {
    if (!MiboLobbyManager::IsNull()) return;
    pet = PetManager::CreatePet(petData->petType, nullptr);
    if (pet) pet->Init(this, *petData);
    return;
  }
  SessionAvatarController* networked = avatar ? avatar->SessionController() : nullptr;
  // Only the side with state authority spawns the networked pet, and the pending mark keeps a
  // second routine from starting while one is waiting.
  if (!networked || !networked->HasStateAuthority() || _petCreationPending) return;
  StartCoroutine(WaitForSessionConnectionAndCreatePet(*petData));
}

// Takes the data by value because the routine can wait for many frames after SetPet has returned.
Engine::Routine Player::WaitForSessionConnectionAndCreatePet(PetData petData) {
  _petCreationPending = true;
  PendingMark mark{Engine::Ref<Player>(this), &_petCreationPending};
  if (petData.petType == PetTypes::None) co_return;
  DestroyOldPet();
  const std::string path = "Essentials/Blueprints/Pets/" + std::string(PetTypes::Name(petData.petType));
  Engine::GameObject* blueprint = Engine::Resources::Load<Engine::GameObject>(path);
  // Looks for the spawner once a frame, since the session can be running before its spawner
  // exists.
  while (!OwnSpawner()) {
    // The session ended before its spawner came: no pet to spawn into it.
    if (!SessionManager::GetInstance() || SessionManager::GetInstance()->IsShutdown()) co_return;
    co_await Engine::NextFrame();
  }
  Engine::GameObject* spawned = OwnSpawner()->SpawnPet(blueprint);
  pet = spawned ? spawned->GetComponent<Pet>() : nullptr;
  if (pet) pet->Init(this, petData);
}

}  // namespace Plimora
