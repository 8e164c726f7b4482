// AIChatBlueprints: the templates of the guide chat: the road-education chat panel (as a UI-manager
// panel) with its talk-cell templates, input, send, check and FAQ buttons, and the data-asset type of
// its fixed answers; the mascot; the HUD's summon button, which the town places on its canvas.
// Register at start-up, and in tests again after an engine reset. Main thread.
#pragma once

#include "engine/core/GameObject.h"

namespace Plimora {

class AIChatBlueprints {
 public:
  static constexpr const char* kChatPanelName = "RoadEducationAINimbiChatUI";
  static constexpr const char* kSummonButtonPath = "Blueprints/UI/NimbiSummon";
  static constexpr const char* kSummonButtonName = "AINimbiButton";
  // The pet chat's talk button with the pet's preview.
  static constexpr const char* kPetTalkButtonPath = "Blueprints/UI/AINPC/AINPCButtonPanel";

  static void Register();
  static void BuildChatPanel(Engine::GameObject& root);
};

}  // namespace Plimora
