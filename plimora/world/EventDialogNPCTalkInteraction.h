// EventDialogNPCTalkInteraction: the event talks a scene's NPC carries for features that play them
// by hand; it only holds them. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "plimora/world/DialogNPCTalkContents.h"

namespace Plimora {

class EventDialogNPCTalkInteraction : public Engine::Behaviour {
 public:
  // Set on the NPC.
  std::vector<std::shared_ptr<DialogNPCTalkContents>> eventTalkLists;

  EventDialogNPCTalkInteraction() = default;
  EventDialogNPCTalkInteraction(const EventDialogNPCTalkInteraction& other) = default;
};

}  // namespace Plimora
