// RoadEducationMultiSessionInfo and RoadEducationDecorateInfo: the entry records that name the
// education town to download and enter, the second for decorating it. Plain values; any thread.
#pragma once

#include <cstdint>
#include <string>

namespace Plimora {

struct RoadEducationMultiSessionInfo {
  // The town file on the backend's file server, and the scene that shows the town.
  std::string educationTownFilePath;
  std::string educationTownSceneName;
};

struct RoadEducationDecorateInfo : RoadEducationMultiSessionInfo {
  std::int32_t educationTownSeqNo = 0;
  std::string educationTownName;
};

}  // namespace Plimora
