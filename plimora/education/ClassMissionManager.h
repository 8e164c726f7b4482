// ClassMissionManager: the signed-in user's class missions in the loaded education town, added to
// the town's object in class mode: the list the backend keeps for the class (a mission without a
// linked start point in this town reads as None) and the state changes it accepts. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/education/ClassMission.h"

namespace Plimora {

class ClassMissionManager : public Engine::Behaviour {
 public:
  ClassMissionManager() = default;
  ClassMissionManager(const ClassMissionManager& other) = default;

  // Set once a load has finished; never reset.
  bool initialized = false;
  bool Initialized() const { return initialized; }

  void Start() override { LoadMissions(); }
  // Started without waiting; users test Initialized until it ends.
  void LoadMissions();

  // The last step of a load: the list replaces the missions held before, and those that cannot be
  // played in this town read as None.
  void OnMissionsLoaded(const std::vector<ClassMission>& missions);

  // Ordered by id; none before the first finished load.
  std::optional<std::vector<ClassMission>> GetClassMissions() const;
  const ClassMission* GetMission(std::int32_t missionId) const;
  bool IsMissionStartable(std::int32_t missionId) const { return HasState(missionId, ClassMission::States::Mission); }
  bool IsMissionCompletable(std::int32_t missionId) const {
    return HasState(missionId, ClassMission::States::InProgress);
  }
  // The local state changes only when the backend takes the new one.
  Engine::Task<bool> StartMission(std::int32_t missionId);
  Engine::Task<bool> CompleteMission(std::int32_t missionId);

 private:
  static Engine::Task<> Load(Engine::Ref<ClassMissionManager> self);
  static Engine::Task<bool> ChangeState(Engine::Ref<ClassMissionManager> self, std::int32_t missionId,
                                        ClassMission::States state);
  // Missions whose start point is missing or has no end point cannot be played here.
  void LoadMoveStartToEndMissions();
  bool HasState(std::int32_t missionId, ClassMission::States state) const {
    const ClassMission* mission = GetMission(missionId);
    return mission && mission->state == state;
  }

  std::optional<std::map<std::int32_t, ClassMission>> _myClassMissions;
};

}  // namespace Plimora
