// SetMissionReporter: reports the number it is given for one mission code, category and target (a
// count the receiving task usually sets, such as the number of friends). Owned by its GameObject;
// main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "plimora/games/Category.h"
#include "plimora/games/MissionReporter.h"
#include "plimora/games/TaskTarget.h"

namespace Plimora {

class SetMissionReporter : public Engine::Behaviour {
 public:
  // Set in the scene.
  std::string _missionCode;
  std::shared_ptr<const TaskTarget> _taskTarget;
  std::shared_ptr<const Category> _category;

  SetMissionReporter() = default;
  SetMissionReporter(const SetMissionReporter& other) = default;

  void OnReport(std::int32_t numToSet) {
    MissionReporter::Send(_missionCode, _category.get(), _taskTarget.get(), numToSet);
  }
};

}  // namespace Plimora
