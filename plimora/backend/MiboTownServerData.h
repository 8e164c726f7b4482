// MiboTownServerData: the town file the town requests upload — one text holding the town's own JSON,
// passed on unread; null for a new education town, which has no save data yet. Written as JSON and
// sent as UTF-8 bytes. A plain record; any thread.
//
//   MiboTownServerData file{Engine::Json::ToJson(townData)};
//   co_await client.SetTown(file);
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

struct MiboTownServerData {
  std::optional<std::string> SaveData;
};
PLIMORA_JSON_RECORD(MiboTownServerData, SaveData)

}  // namespace Plimora::Network
