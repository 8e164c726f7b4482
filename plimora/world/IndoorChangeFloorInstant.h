// IndoorChangeFloorInstant: a one-off move of the player to any point behind the floor change's fade,
// through a temporary "indoorChanger" object. Static; main thread only.
//
//   co_await IndoorChangeFloorInstant::MoveTo(lobbySpawn);
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Transform.h"

namespace Plimora {

class IndoorChangeFloorInstant {
 public:
  static constexpr const char* kObjectName = "indoorChanger";

  // Completes once the player was moved and the fade-in and the wait after it have ended.
  static Engine::Task<> MoveTo(Engine::Transform* spawn);
};

}  // namespace Plimora
