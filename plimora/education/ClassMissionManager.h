// ClassMissionManager: the signed-in user's class missions in the loaded education town, added to
// the town's object in class mode. So far only the loaded list and whether a load has finished;
// fetching the list and changing a mission's state come with the class missions' own work. Owned by
// its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "plimora/education/ClassMission.h"

namespace Plimora {

class ClassMissionManager : public Engine::Behaviour {
 public:
  ClassMissionManager() = default;
  ClassMissionManager(const ClassMissionManager& other) = default;

  // Set once a load has finished; never reset.
  bool initialized = false;
  bool Initialized() const { return initialized; }

  // The last step of a load: the list replaces the missions held before.
  void OnMissionsLoaded(const std::vector<ClassMission>& missions) {
    _myClassMissions.clear();
    for (const ClassMission& mission : missions) _myClassMissions[mission.id] = mission;
    initialized = true;
  }

  // Ordered by id; none before the first finished load.
  std::optional<std::vector<ClassMission>> GetClassMissions() const {
    if (!initialized) return std::nullopt;
    std::vector<ClassMission> out;
    out.reserve(_myClassMissions.size());
    for (const auto& [id, mission] : _myClassMissions) out.push_back(mission);
    return out;
  }

 private:
  std::map<std::int32_t, ClassMission> _myClassMissions;
};

}  // namespace Plimora
