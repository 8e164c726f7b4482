// The records of the ground and twin-home requests: the bodies of a ground's home file and of the
// twin-home file, one ground of a list, and the ground list. Plain records read and written by the
// JSON reader and writer; any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

// "groundTypeCode": an own ground, the family ground.
inline constexpr std::string_view kOwnGroundTypeCode = "4701";
inline constexpr std::string_view kFamilyGroundTypeCode = "4702";

// Body of a ground file: the ground's home JSON as one text.
struct GroundTwinServerData {
  std::string Homejson;
};
PLIMORA_JSON_RECORD(GroundTwinServerData, Homejson)

// Body of the twin-home file: the twin home's JSON as one text.
struct DwellprintServerData {
  std::string SaveData;
};
PLIMORA_JSON_RECORD(DwellprintServerData, SaveData)

// One ground of a list; groundName is also the local file name of its home file.
struct GroundServerData {
  OptionalText groundSeqNo;
  OptionalText groundTypeCode;
  OptionalText groundName;
  OptionalText groundFilePath;
};
PLIMORA_JSON_RECORD(GroundServerData, groundSeqNo, groundTypeCode, groundName, groundFilePath)

struct GetGroundListResult {
  std::vector<GroundServerData> groundResult;
};
PLIMORA_JSON_RECORD(GetGroundListResult, groundResult)

}  // namespace Plimora::Network
