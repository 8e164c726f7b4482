// TriggerMissionReporter: a trigger area whose report the scene sends when something counting enters
// (the scene binds the enter event to OnReport). Owned by its GameObject beside its trigger collider;
// main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plimora/games/Category.h"
#include "plimora/games/MissionReporter.h"
#include "plimora/games/TaskTarget.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class TriggerMissionReporter : public TriggerArea {
 public:
  // Set in the scene.
  std::string _missionCode;
  std::shared_ptr<const TaskTarget> _taskTarget;
  std::int32_t _countToAdd = 1;
  std::shared_ptr<const Category> _category;

  TriggerMissionReporter() = default;
  TriggerMissionReporter(const TriggerMissionReporter& other) = default;

  void OnReport() { MissionReporter::Send(_missionCode, _category.get(), _taskTarget.get(), _countToAdd); }
};

}  // namespace Plimora
