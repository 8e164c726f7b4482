// ClassMission: one class mission of an education town as the signed-in user sees it: the
// backend's mission number, its texts and the user's progress. A plain value; main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace Plimora {

struct ClassMission {
  // The backend's status codes; None marks a mission that cannot be played in the loaded town.
  enum class States : std::int32_t { None = 0, Mission = 8701, InProgress = 8702, Complete = 8703 };

  std::int32_t id = 0;
  std::string name;
  std::string description;
  States state = States::None;
};

}  // namespace Plimora
