// CreatorMarketNPCTalkInteraction: an NPC of the creator market that talks by its market's state: the
// opened dialog while the market's backend service runs normally, the closed one otherwise. Owned by
// its GameObject, under the market's NPC; main thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Ref.h"
#include "plimora/world/CreatorMarketNPC.h"
#include "plimora/world/MultiDialogNPCTalkInteraction.h"

namespace Plimora {

class CreatorMarketNPCTalkInteraction : public MultiDialogNPCTalkInteraction {
 public:
  static constexpr std::size_t OpenedIndex = 0;
  static constexpr std::size_t ClosedIndex = 1;

  CreatorMarketNPCTalkInteraction() = default;
  CreatorMarketNPCTalkInteraction(const CreatorMarketNPCTalkInteraction& other)
      : MultiDialogNPCTalkInteraction(other) {}

  void Awake() override {
    MultiDialogNPCTalkInteraction::Awake();
    creatorNPC = GetComponentInParent<CreatorMarketNPC>();
  }
  // None, and so no talk, when the dialog of that state is missing.
  std::shared_ptr<const DialogNPCTalkContents> GetTalkContent() override {
    const bool open = creatorNPC && creatorNPC->GetServerStatusCode() == ServerStatusCodes::Normal;
    const std::size_t index = open ? OpenedIndex : ClosedIndex;
    return index < _talkContents.size() ? _talkContents[index] : nullptr;
  }

 private:
  Engine::Ref<CreatorMarketNPC> creatorNPC;
};

}  // namespace Plimora
