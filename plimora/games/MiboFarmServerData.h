// MiboFarmServerData: the farm file as it travels to and from the backend, the farm's state text under
// the single key "SaveData" (null for a farm made empty). So far the record alone; the farm comes
// with the minigames' own work. A plain record read and written by the JSON reader; any thread.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct MiboFarmServerData {
  MiboFarmServerData() = default;
  explicit MiboFarmServerData(std::optional<std::string> saveData) : SaveData(std::move(saveData)) {}

  std::optional<std::string> SaveData;
};
PLIMORA_JSON_RECORD(MiboFarmServerData, SaveData)

}  // namespace Plimora
