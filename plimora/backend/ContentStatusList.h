// ContentStatusList: the content switches the server turns on and off (the town events look up
// switch 1), each with its period. Plain records read by the JSON reader and handed whole to the
// caller; any thread.
//
//   const ContentStatus* events = list->GetContentStatus(1);
//   bool on = events && events->contentActivation();   // a missing switch is off
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/OptionalText.h"

namespace Plimora::Network {

struct ContentStatus {
  std::int32_t contentStatusSeqNo = 0;
  OptionalText contentName;
  // Date-times stay the server's date texts.
  OptionalText contentStartDatetime;
  OptionalText contentEndDatetime;
  OptionalText serverTime;
  OptionalText contentActivationYn;

  // True only for "Y".
  bool contentActivation() const;
};
PLIMORA_JSON_RECORD(ContentStatus, contentStatusSeqNo, contentName, contentStartDatetime, contentEndDatetime,
                    serverTime, contentActivationYn)

struct ContentStatusList {
  std::vector<ContentStatus> contentStatus;

  // The switch of that number, or null; the first one when the server sends a number twice.
  const ContentStatus* GetContentStatus(std::int32_t contentStatusSeqNo) const;
};
PLIMORA_JSON_RECORD(ContentStatusList, contentStatus)

}  // namespace Plimora::Network
