// MissionGiver: gives its missions to the scene's mission system, each unless a mission of the same
// code is running or was completed in this scene. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "plimora/games/Mission.h"

namespace Plimora {

class MissionGiver : public Engine::Behaviour {
 public:
  // Set in the scene.
  std::vector<std::shared_ptr<Mission>> _missionToRegister;

  MissionGiver() = default;
  MissionGiver(const MissionGiver& other) = default;

  const std::vector<std::shared_ptr<Mission>>& MissionToRegister() const { return _missionToRegister; }
  void OnGive();
};

}  // namespace Plimora
