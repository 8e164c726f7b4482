// DialogNPCTalkContents: one NPC dialog as the app's content defines it: the variants drawn from at
// random, the NPC's name, and what the last line offers (auto close, or a confirm and a cancel
// button). A built-in data asset, made in code or read from a talk data file (type
// "DialogNPCTalkContents", fields as below, "buttonStyle" by number); main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/json/JsonRecord.h"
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

  // Lets talk data files name the type.
  static void RegisterType();
};

PLIMORA_JSON_RECORD(NPCTalkContents, contents)
PLIMORA_JSON_RECORD(DialogNPCTalkContents, talkContents, npcName, autoClose, actionButtonText, showCancelButton,
                    cancelButtonText, buttonStyle)

}  // namespace Plimora
