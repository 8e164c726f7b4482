// EventTalkData: an NPC's event talk as the app's content defines it: one or more variants, each
// a list of lines played in turn. A built-in data asset; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace Plimora {

struct EventTalkData : Engine::DataAsset {
  std::vector<std::vector<std::string>> talks;
};

}  // namespace Plimora
