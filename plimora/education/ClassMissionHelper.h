// ClassMissionHelper: the loaded education town's mission definitions as the teacher edits them:
// create or rename one, read one's texts. Static, no state; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"

namespace Plimora {

class ClassMissionHelper {
 public:
  using MissionTexts = std::pair<std::optional<std::string>, std::optional<std::string>>;

  // The mission that now carries the texts (a new one for missionId 0), or 0 when the backend refuses.
  static Engine::Task<std::int32_t> CreateOrSetMission(std::int32_t missionId, std::string name,
                                                       std::string description);
  // Name and description; both absent when the backend does not list the mission or fails.
  static Engine::Task<MissionTexts> GetMission(std::int32_t missionId);
};

}  // namespace Plimora
