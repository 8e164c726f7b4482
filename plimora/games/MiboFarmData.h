// MiboFarmData: the farm save: every tree of the farm (of all kinds, despite the key's name) and the
// local time of the save ("yyyy-MM-dd HH:mm:ss"), from which trees grow while the app was away. It
// travels as the text of MiboFarmServerData::SaveData. A plain record; any thread.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/games/MiboFarmTreeData.h"

namespace Plimora {

struct MiboFarmData {
  MiboFarmData() = default;
  MiboFarmData(std::vector<MiboFarmTreeData> coffeeTrees, std::string lastSavedTime)
      : CoffeeTrees(std::move(coffeeTrees)), LastSavedTime(std::move(lastSavedTime)) {}

  std::vector<MiboFarmTreeData> CoffeeTrees;
  std::string LastSavedTime;
};
PLIMORA_JSON_RECORD(MiboFarmData, CoffeeTrees, LastSavedTime)

}  // namespace Plimora
