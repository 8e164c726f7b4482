// SessionAvatarSpawnerController: the first networked object of every client in a session. So far
// only the spawn of the client's networked pet; the avatar it spawns and the user it publishes come
// with the sessions' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/realtime/NetworkBehaviour.h"

namespace Plimora {

class SessionAvatarSpawnerController : public Engine::NetworkBehaviour {
 public:
  SessionAvatarSpawnerController() = default;
  SessionAvatarSpawnerController(const SessionAvatarSpawnerController& other) = default;

  // Spawns the networked pet template with this spawner's input authority, in the template's own
  // pose, and remembers it; null (logged) outside a session or for a template the session lacks.
  Engine::GameObject* SpawnPet(const Engine::GameObject* petBlueprint);
  Engine::GameObject* SpawnedPet() const { return _pet.get(); }

 private:
  Engine::Ref<Engine::GameObject> _pet;
};

}  // namespace Plimora
