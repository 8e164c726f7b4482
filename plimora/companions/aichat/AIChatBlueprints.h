// AIChatBlueprints: the templates of the guide chat: the road-education chat panel (as a UI-manager
// panel) with its talk-cell templates, input, send, check and FAQ buttons, and the data-asset type of
// its fixed answers. Register at start-up, and in tests again after an engine reset. Main thread.
#pragma once

#include "engine/core/GameObject.h"

namespace Plimora {

class AIChatBlueprints {
 public:
  static constexpr const char* kChatPanelName = "RoadEducationAINimbiChatUI";

  static void Register();
  static void BuildChatPanel(Engine::GameObject& root);
};

}  // namespace Plimora
