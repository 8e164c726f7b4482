// FamilyScheduleData: one event of the family calendar as the backend lists it; the type code is the
// decimal text of the calendar's event type. A plain record read by the JSON reader; any thread.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

struct FamilyScheduleData {
  std::string familyEventSeqNo;
  std::string familyEventDate;
  std::string familyEventName;
  std::string familyEventTypeCode;
  std::string familyEventTypeCodeValue;
};
PLIMORA_JSON_RECORD(FamilyScheduleData, familyEventSeqNo, familyEventDate, familyEventName, familyEventTypeCode,
                    familyEventTypeCodeValue)

}  // namespace Plimora::Network
