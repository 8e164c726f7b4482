// SessionCallback: the app's part of the session runner's object. So far only the local avatar
// spawner once it has been spawned, which the player waits for before it spawns its pet; the
// service's callbacks come with the sessions' own work. Owned by the runner's GameObject; main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Plimora {

class SessionAvatarSpawnerController;

class SessionCallback : public Engine::Behaviour {
 public:
  SessionCallback() = default;
  SessionCallback(const SessionCallback& other) = default;

  // This client's spawned avatar spawner, or null.
  SessionAvatarSpawnerController* Spawner() const { return _spawner.get(); }
  void SetSpawner(SessionAvatarSpawnerController* spawner) { _spawner = spawner; }

 private:
  Engine::Ref<SessionAvatarSpawnerController> _spawner;
};

}  // namespace Plimora
