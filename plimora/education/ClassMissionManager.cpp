/*
 * Holds the missions in a map keyed by id and fills it from the backend in a coroutine. A load
 * empties the map, waits for the list, then hands it to OnMissionsLoaded, which stores it, checks
 * it against the town's start points and sets initialized. The queries answer from that map, and
 * ChangeState writes to it after the backend has accepted.
 */
#include "plimora/education/ClassMissionManager.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/education/StartClassMissionObject.h"

namespace Plimora {

void ClassMissionManager::LoadMissions() { Load(this).Forget(); }

Engine::Task<> ClassMissionManager::Load(Engine::Ref<ClassMissionManager> self) {
  if (!self->_myClassMissions) self->_myClassMissions.emplace();
  self->_myClassMissions->clear();
  // The manager can be destroyed during this wait, so self is tested again after it. A failed
  // request leaves the map empty and initialized as it was.
  auto list = co_await Network::MiboNetworkManager::Instance().GetMyClassMissionList(RoadEducationTown::ClassSeqNo(),
                                                                                      RoadEducationTown::TownSeqNo());
  if (!self || !list) co_return;
  std::vector<ClassMission> missions;
  for (const auto& entry : list->educationMissionList)
    missions.push_back({entry.educationMissionSeqNo, entry.educationMissionName.value_or(""),
                        entry.educationMissionDescriptionContent.value_or(""),
                        ClassMission::GetState(entry.educationMissionStatusCode.value_or(""))});
  self->OnMissionsLoaded(missions);
}

void ClassMissionManager::OnMissionsLoaded(const std::vector<ClassMission>& missions) {
  if (!_myClassMissions) _myClassMissions.emplace();
  _myClassMissions->clear();
  // If an id comes twice, the later entry wins.
  for (const ClassMission& mission : missions) (*_myClassMissions)[mission.id] = mission;
  LoadMoveStartToEndMissions();
  initialized = true;
}

void ClassMissionManager::LoadMoveStartToEndMissions() {
  // The points read their data before the loop below looks them up by mission and asks for their
  // link.
  for (StartClassMissionObject* start : StartClassMissionObject::AllInScene()) start->LoadData();
  for (auto& [id, mission] : *_myClassMissions) {
    StartClassMissionObject* start = StartClassMissionObject::FindStartClassMissionObjectFromMissionID(id);
    // None replaces whatever state the backend sent, Complete included.
    if (!start || !start->IsConnected()) mission.state = ClassMission::States::None;
  }
}

std::optional<std::vector<ClassMission>> ClassMissionManager::GetClassMissions() const {
  if (!initialized || !_myClassMissions) return std::nullopt;
  std::vector<ClassMission> out;
  out.reserve(_myClassMissions->size());
  for (const auto& [id, mission] : *_myClassMissions) out.push_back(mission);
  return out;
}

const ClassMission* ClassMissionManager::GetMission(std::int32_t missionId) const {
  if (!initialized || !_myClassMissions) return nullptr;
  auto it = _myClassMissions->find(missionId);
  // The pointer goes into the map and is valid until the next load clears it.
  return it == _myClassMissions->end() ? nullptr : &it->second;
}

Engine::Task<bool> ClassMissionManager::StartMission(std::int32_t missionId) {
  return ChangeState(this, missionId, ClassMission::States::InProgress);
}

Engine::Task<bool> ClassMissionManager::CompleteMission(std::int32_t missionId) {
  return ChangeState(this, missionId, ClassMission::States::Complete);
}

Engine::Task<bool> ClassMissionManager::ChangeState(Engine::Ref<ClassMissionManager> self, std::int32_t missionId,
                                                    ClassMission::States state) {
  if (!self->GetMission(missionId)) co_return false;
  const bool accepted = co_await Network::MiboNetworkManager::Instance().SetMyClassMissionStatus(
      RoadEducationTown::ClassSeqNo(), RoadEducationTown::TownSeqNo(), missionId, static_cast<std::int32_t>(state));
  if (!accepted || !self) co_return false;
  // Looked up afresh, since a load that ran during the wait has cleared the map and would have
  // left an earlier iterator dangling.
  auto it = self->_myClassMissions->find(missionId);
  if (it == self->_myClassMissions->end()) co_return false;
  it->second.state = state;
  co_return true;
}

}  // namespace Plimora
