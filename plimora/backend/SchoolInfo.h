// SchoolInfo: the school record of the sign-in record and of the school requests. A plain record read
// by the JSON reader; any thread.
#pragma once

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

struct SchoolInfo {
  OptionalText schoolId;
  OptionalText schoolName;
  OptionalText schoolAbbreviationName;
  OptionalText schoolTypeCode;
  OptionalText schoolTypeCodeName;
  OptionalText schoolRegionName;
  OptionalText schoolRoadAddressContent;
  OptionalText schoolLandAddressContent;
};
PLIMORA_JSON_RECORD(SchoolInfo, schoolId, schoolName, schoolAbbreviationName, schoolTypeCode, schoolTypeCodeName,
                    schoolRegionName, schoolRoadAddressContent, schoolLandAddressContent)

}  // namespace Plimora::Network
