// ReadwellInNQPlazaNPCTalkInteraction: the e-book service's NPC in the maker's plaza: its talk button
// plays no dialog but opens the plaza's indoor panel with the service's question-and-answer panel.
// Owned by its GameObject; main thread only.
#pragma once

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/DialogNPCTalkInteraction.h"
#include "plimora/world/NQPlazaIndoorUI.h"

namespace Plimora {

class ReadwellInNQPlazaNPCTalkInteraction : public DialogNPCTalkInteraction {
 public:
  ReadwellInNQPlazaNPCTalkInteraction() = default;
  ReadwellInNQPlazaNPCTalkInteraction(const ReadwellInNQPlazaNPCTalkInteraction& other)
      : DialogNPCTalkInteraction(other) {}

  void OnInteractionButtonClicked() override {
    if (auto* plaza = UI::PlimoraUIManager::Instance().RequestGetUI<NQPlazaIndoorUI>(true)) plaza->ShowReadwellQnAUI();
  }
};

}  // namespace Plimora
