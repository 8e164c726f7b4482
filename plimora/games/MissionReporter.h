// MissionReporter: sends one fixed report (mission code, category, target, count) to the scene's
// mission system when the scene calls OnReport. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "plimora/games/Category.h"
#include "plimora/games/TaskTarget.h"

namespace Plimora {

class MissionReporter : public Engine::Behaviour {
 public:
  // Set in the scene.
  std::string _missionCode;
  std::shared_ptr<const TaskTarget> _taskTarget;
  std::int32_t _countToAdd = 1;
  std::shared_ptr<const Category> _category;

  MissionReporter() = default;
  MissionReporter(const MissionReporter& other) = default;

  void OnReport();
  // Without a mission system in the scene the report is dropped with a log line.
  static void Send(const std::string& missionCode, const Category* category, const TaskTarget* target,
                   std::int32_t count);
};

}  // namespace Plimora
