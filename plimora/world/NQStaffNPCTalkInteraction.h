// NQStaffNPCTalkInteraction: the maker's plaza staff NPC: its dialog's confirm opens the plaza's
// indoor panel with the staff's question-and-answer panel for this NPC. Owned by its GameObject; main
// thread only.
#pragma once

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/DialogNPCTalkInteraction.h"
#include "plimora/world/NQPlazaIndoorUI.h"

namespace Plimora {

class NQStaffNPCTalkInteraction : public DialogNPCTalkInteraction {
 public:
  NQStaffNPCTalkInteraction() = default;
  NQStaffNPCTalkInteraction(const NQStaffNPCTalkInteraction& other) : DialogNPCTalkInteraction(other) {}

  void ConfirmAction() override {
    if (auto* plaza = UI::PlimoraUIManager::Instance().RequestGetUI<NQPlazaIndoorUI>(true))
      plaza->ShowNQPlazaQnAUI(NPCName());
  }
};

}  // namespace Plimora
