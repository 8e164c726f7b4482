// BuildingNameSettingData: the name a user gave a placed building and the building's fixed
// suffix; the model shows the two joined. A plain record; any thread.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct BuildingNameSettingData {
  std::string buildingName;
  std::string subName;

  std::string FullBuildingName() const { return buildingName + subName; }
};
// Read back without the joined name, which is only written for other readers of the town file.
PLIMORA_JSON_RECORD(BuildingNameSettingData, buildingName, subName)

}  // namespace Plimora
