// AINPCBlueprints: the templates of the pet chat: the talk-button panel with the pet's preview spot,
// and the AI NPC canvas with its back button, the name, category, chat and rating steps, the chat's
// bubbles, list, input, report dialog and rotation hint. Registered by AIChatBlueprints; main thread.
#pragma once

#include "engine/core/GameObject.h"

namespace Plimora {

class AINPCBlueprints {
 public:
  static void Register();
  static void BuildButtonPanel(Engine::GameObject& root);
  static void BuildCanvas(Engine::GameObject& root);
};

}  // namespace Plimora
