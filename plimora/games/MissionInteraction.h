// MissionInteraction: a mission that an object of the world completes (an emote, a tutorial step).
// So far the mission's number and completing it once; the trigger-driven missions come with the
// missions' own work. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/games/MissionState.h"

namespace Plimora {

class MissionInteraction : public Engine::Behaviour {
 public:
  // Set on the template; 0 is no code.
  std::int32_t dailyCode = 0;
  std::int32_t seasonCode = 0;
  std::int32_t challengeCode = 0;
  std::int32_t index = 0;
  // Completed by its trigger volume rather than by a request.
  bool isTriggerDriven = false;

  MissionInteraction() = default;
  MissionInteraction(const MissionInteraction& other) = default;

  std::int32_t FindMissionSeqNumber() const {
    if (dailyCode != 0) return dailyCode;
    if (seasonCode != 0) return seasonCode;
    if (challengeCode != 0) return challengeCode;
    return index;
  }
  bool IsDone() const { return _isDone; }

  // Not awaited: the answer changes nothing here, and a refusal is the backend client's to log.
  void RequestMissionState() {
    if (isTriggerDriven || _isDone) return;
    _isDone = true;
    Network::MiboNetworkManager::Instance().SetUserMissionV3(FindMissionSeqNumber(), MissionState::Done).Forget();
  }

 private:
  bool _isDone = false;
};

}  // namespace Plimora
