// StreamingListResult: the channel list of the in-app TV: the channels with their streaming
// addresses and whether each is on air. Plain records read by the JSON reader; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Plimora::Network {

struct PlimoraTVInfo {
  std::string tvSeqNo;
  std::string tvName;
  std::string tvStreamingUrlPath;
  std::string tvStreamingOnYn;
};
PLIMORA_JSON_RECORD(PlimoraTVInfo, tvSeqNo, tvName, tvStreamingUrlPath, tvStreamingOnYn)

// The server sends it; nothing in it is read.
struct PlimoraStreamingInfo {};
PLIMORA_JSON_RECORD(PlimoraStreamingInfo)

struct StreamingListResult {
  std::int32_t plimoraTvCount = 0;
  std::vector<PlimoraTVInfo> plimoraTv;
  PlimoraStreamingInfo streamingInformation;
};
PLIMORA_JSON_RECORD(StreamingListResult, plimoraTvCount, plimoraTv, streamingInformation)

}  // namespace Plimora::Network
