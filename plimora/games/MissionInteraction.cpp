/*
 * Turns a feature's request or a player's entry into a state change for one mission number,
 * carried out by MissionUIDataManager. Requests are limited by the done flag, whereas trigger
 * entries neither read nor set it.
 */
#include "plimora/games/MissionInteraction.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/games/MissionUIDataManager.h"

namespace Plimora {
namespace {

constexpr std::int32_t kNoMissionNumber = -1;

void LogMissionRequest(std::int32_t missionSeqNo) {
  Engine::Debug::Log("Request Mission Seq No : " + std::to_string(missionSeqNo));
}

}  // namespace

void MissionInteraction::RequestMissionState() {
  if (isTrigger || _isDone) return;
  // Raised before the answer is known, so repeated requests in the meantime send nothing. Without
  // a mission number it simply stays raised.
  _isDone = true;
  const std::int32_t number = FindMissionSeqNumber();
  if (number == kNoMissionNumber) return;
  LogMissionRequest(number);
  RunRequest(Engine::Ref<MissionInteraction>(this), number).Forget();
}

// Holds a Ref because the component may be destroyed during the wait; the flag is written only if
// it still exists.
Engine::Task<> MissionInteraction::RunRequest(Engine::Ref<MissionInteraction> self, std::int32_t missionSeqNo) {
  const bool done = co_await MissionUIDataManager::Instance()->GetAndChangeMissionState(missionSeqNo);
  // A refusal (none open, no key, the backend said no) leaves it open for the next request.
  if (self) self->_isDone = done;
}

void MissionInteraction::OnTriggerEnter(Engine::Collider& other) {
  if (!isTrigger || !other.gameObject()->GetComponent<PlayerController>()) return;
  const std::int32_t number = FindMissionSeqNumber();
  if (number == kNoMissionNumber) return;
  LogMissionRequest(number);
  MissionUIDataManager::Instance()->GetAndChangeMissionState(number).Forget();
}

}  // namespace Plimora
