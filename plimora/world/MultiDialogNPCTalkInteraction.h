// MultiDialogNPCTalkInteraction: a dialog NPC with several dialogs, one drawn at random for each
// talk. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "plimora/world/DialogNPCTalkInteraction.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

class MultiDialogNPCTalkInteraction : public DialogNPCTalkInteraction {
 public:
  // Set on the NPC.
  std::vector<std::shared_ptr<DialogNPCTalkContents>> _talkContents;

  MultiDialogNPCTalkInteraction() = default;
  MultiDialogNPCTalkInteraction(const MultiDialogNPCTalkInteraction& other)
      : DialogNPCTalkInteraction(other), _talkContents(other._talkContents) {}

  // None, and so no talk, for no dialogs.
  std::shared_ptr<const DialogNPCTalkContents> GetTalkContent() override {
    const auto drawn = DialogNPCTalkPlayer::DrawAtRandom(_talkContents.size());
    return drawn ? _talkContents[*drawn] : nullptr;
  }
};

}  // namespace Plimora
