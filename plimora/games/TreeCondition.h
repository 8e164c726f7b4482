// TreeCondition: what a farm tree needs before it grows on: water, a syringe or the bugs killed. A
// plain record of the farm save; any thread.
#pragma once

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct TreeCondition {
  TreeCondition() = default;
  TreeCondition(bool isWithered, bool isSick, bool isDamaged)
      : IsWithered(isWithered), IsSick(isSick), IsDamaged(isDamaged) {}

  bool IsWithered = false;
  bool IsSick = false;
  bool IsDamaged = false;

  bool IsHealthy() const { return !IsWithered && !IsSick && !IsDamaged; }
  friend bool operator==(const TreeCondition&, const TreeCondition&) = default;
};
PLIMORA_JSON_RECORD(TreeCondition, IsWithered, IsSick, IsDamaged)

}  // namespace Plimora
