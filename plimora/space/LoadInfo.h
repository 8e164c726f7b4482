// LoadInfo and SpaceMeta: the process-wide defaults an XRSpaceIO loads and saves with, set by the
// host before the component loads; and the meta record of a space. Static fields and a plain
// record; main thread.
#pragma once

#include <string>

#include "plimora/space/SpaceTypes.h"

namespace ZARARezaz {

struct LoadInfo {
  static inline std::string path;
  static inline std::string assetPath;
  static inline LoadType type = LoadType::VR;
  static inline bool forcedRunOnAnchored = false;
  static inline bool forcedShowOnAnchored = false;
};

struct SpaceMeta {
  std::string spaceName;
  float tilingX = 0;
  float tilingY = 0;
};

}  // namespace ZARARezaz
