/*
 * Creates, renames and reads the loaded town's mission definitions through the backend. Failure is
 * reported by value, as id 0 or as two absent texts, so callers have to test the result.
 */
#include "plimora/education/ClassMissionHelper.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/education/RoadEducationTown.h"

namespace Plimora {

// The texts are taken by value, so the coroutine owns them while it waits, whatever becomes of the
// caller's strings.
Engine::Task<std::int32_t> ClassMissionHelper::CreateOrSetMission(std::int32_t missionId, std::string name,
                                                                  std::string description) {
  Network::MiboNetworkManager& backend = Network::MiboNetworkManager::Instance();
  const std::int32_t town = RoadEducationTown::TownSeqNo();
  if (missionId != 0) {
    const bool renamed = co_await backend.SetEducationMission(town, missionId, std::move(name), std::move(description));
    co_return renamed ? missionId : 0;
  }
  auto created = co_await backend.CreateEducationMission(town, std::move(name), std::move(description));
  co_return created ? created->educationMissionSeqNo : 0;
}

Engine::Task<ClassMissionHelper::MissionTexts> ClassMissionHelper::GetMission(std::int32_t missionId) {
  if (missionId == 0) co_return MissionTexts{};
  // The whole town's list is fetched and searched for the one id, so each call costs a full list
  // request.
  auto list = co_await Network::MiboNetworkManager::Instance().GetEducationMission(RoadEducationTown::TownSeqNo());
  if (!list) co_return MissionTexts{};
  for (const auto& mission : list->educationMissionList)
    if (mission.educationMissionSeqNo == missionId)
      co_return MissionTexts{mission.educationMissionName, mission.educationMissionDescriptionContent};
  co_return MissionTexts{};
}

}  // namespace Plimora
