// MissionInteraction: the achievement mission that a feature of the world completes (an emote, a
// saved outfit, a tutorial step), named by its group code or its number. A request completes it once
// through MissionUIDataManager; a refused request leaves it open for the next one. With isTrigger
// set, the local player entering its trigger volume asks instead, on every entry. Owned by its
// GameObject; main thread only.
//
//   mission->dailyCode = static_cast<std::int32_t>(MissionDailyCode::CLICK_CLAP_BUTTON);
//   mission->RequestMissionState();
#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace Plimora {

class MissionInteraction : public Engine::Behaviour, public Engine::ITriggerHandler {
 public:
  // Set on the template; 0 is no code, and a missionIdx of -1 no number.
  std::int32_t dailyCode = 0;
  std::int32_t seasonCode = 0;
  std::int32_t challengeCode = 0;
  std::int32_t missionIdx = -1;
  // Completed by its trigger volume rather than by a request.
  bool isTrigger = false;

  MissionInteraction() = default;
  MissionInteraction(const MissionInteraction& other) = default;

  std::int32_t FindMissionSeqNumber() const {
    if (dailyCode != 0) return dailyCode;
    if (seasonCode != 0) return seasonCode;
    if (challengeCode != 0) return challengeCode;
    return missionIdx;
  }
  // Done, or asked and not yet answered.
  bool IsDone() const { return _isDone; }

  // Fire and forget.
  void RequestMissionState();
  void OnTriggerEnter(Engine::Collider& other) override;

 private:
  static Engine::Task<> RunRequest(Engine::Ref<MissionInteraction> self, std::int32_t missionSeqNo);

  bool _isDone = false;
};

}  // namespace Plimora
