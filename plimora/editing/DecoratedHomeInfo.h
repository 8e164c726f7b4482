// DecoratedHomeInfo: one saved decorated-home slot as its JSON file holds it. A plain record read
// and written by the JSON serializer; any thread.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct DecoratedHomeInfo {
  std::string SavedDate;
  std::string ThumbnailPath;
  std::string HomeName;
  std::string HomeJson;
};
PLIMORA_JSON_RECORD(DecoratedHomeInfo, SavedDate, ThumbnailPath, HomeName, HomeJson)

}  // namespace Plimora
