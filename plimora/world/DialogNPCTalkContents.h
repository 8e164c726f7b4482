// DialogNPCTalkContents: one NPC dialog as the app's content defines it: the variants drawn from at
// random, the NPC's name, and what the last line offers (auto close, or a confirm and a cancel
// button). A built-in data asset; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "plimora/world/NPCTalkContents.h"

namespace Plimora {

enum class NPCDialogButtonStyles : std::int32_t { Default = 0, RightButtonStyle = 1 };

struct DialogNPCTalkContents : Engine::DataAsset {
  std::vector<NPCTalkContents> talkContents;
  std::string npcName;
  bool autoClose = false;
  std::string actionButtonText;
  bool showCancelButton = true;
  std::string cancelButtonText;
  NPCDialogButtonStyles buttonStyle = NPCDialogButtonStyles::Default;
};

}  // namespace Plimora
