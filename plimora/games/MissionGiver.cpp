/*
 * Offers the listed missions to the mission system, skipping null entries and those it already
 * holds as active or completed; without a system it logs and gives nothing.
 */
#include "plimora/games/MissionGiver.h"

#include "engine/core/Log.h"
#include "plimora/games/MissionSystem.h"

namespace Plimora {

void MissionGiver::OnGive() {
  MissionSystem* system = MissionSystem::Instance();
  if (!system) {
    Engine::Debug::Log("[MissionGiver] no mission system in the scene; nothing given");
    return;
  }
  for (const std::shared_ptr<Mission>& mission : _missionToRegister)
    if (mission && !system->ContainsInActiveMissions(*mission) && !system->ContainsInCompletedMissions(*mission))
      system->Register(mission);
}

}  // namespace Plimora
