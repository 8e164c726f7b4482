#include "plimora/session/SessionAvatarSpawnerController.h"

#include "engine/core/Log.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkRunner.h"

namespace Plimora {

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

}  // namespace Plimora
