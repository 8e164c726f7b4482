// MiboFarmTreeData: one tree of the farm save: its soil's number (Id), kind, level 1 to 5, condition,
// planting time ("yyyy-MM-dd HH:mm:ss", local) and the seconds left to its next condition event and
// its next level. A plain record; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/json/JsonRecord.h"
#include "plimora/games/TreeCondition.h"

namespace Plimora {

struct MiboFarmTreeData {
  MiboFarmTreeData() = default;
  MiboFarmTreeData(std::int32_t id, std::int32_t type, std::int32_t level, TreeCondition condition,
                   std::string initialTime, double conditionEventTriggerTime, double growEventTriggerTime)
      : Id(id),
        Type(type),
        Level(level),
        Condition(condition),
        InitialTime(std::move(initialTime)),
        ConditionEventTriggerTime(conditionEventTriggerTime),
        GrowEventTriggerTime(growEventTriggerTime) {}

  std::int32_t Id = 0;
  std::int32_t Type = 0;
  std::int32_t Level = 1;
  TreeCondition Condition;
  std::string InitialTime;
  double ConditionEventTriggerTime = 0;
  double GrowEventTriggerTime = 0;

  friend bool operator==(const MiboFarmTreeData&, const MiboFarmTreeData&) = default;
};
PLIMORA_JSON_RECORD(MiboFarmTreeData, Id, Type, Level, Condition, InitialTime, ConditionEventTriggerTime,
                    GrowEventTriggerTime)

}  // namespace Plimora
