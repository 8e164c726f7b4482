// RoonaPhotozoneNPCTalkInteraction: the photo-zone NPC of the drama house's lobby: standing at it also
// brings up the photo zone's board, and leaving it takes the board away. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/world/BoardInteraction.h"
#include "plimora/world/DialogNPCTalkInteraction.h"

namespace Plimora {

class RoonaPhotozoneNPCTalkInteraction : public DialogNPCTalkInteraction {
 public:
  // Set in the scene.
  Engine::Ref<BoardInteraction> boardInteraction;

  RoonaPhotozoneNPCTalkInteraction() = default;
  RoonaPhotozoneNPCTalkInteraction(const RoonaPhotozoneNPCTalkInteraction& other)
      : DialogNPCTalkInteraction(other), boardInteraction(other.boardInteraction) {}

  void Interaction(bool value) override {
    DialogNPCTalkInteraction::Interaction(value);
    if (!boardInteraction) return;
    if (value)
      boardInteraction->OnStartInteraction();
    else
      boardInteraction->OnFinshInteraction();
  }
};

}  // namespace Plimora
