// MiboTownShopInteraction: the town shop's NPC: its dialog's confirm opens the town shop's panel by
// its template name. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/DialogNPCTalkInteraction.h"

namespace Plimora {

class MiboTownShopInteraction : public DialogNPCTalkInteraction {
 public:
  static constexpr const char* kPanel = "TownShopUI";

  MiboTownShopInteraction() = default;
  MiboTownShopInteraction(const MiboTownShopInteraction& other) : DialogNPCTalkInteraction(other) {}

  void ConfirmAction() override { UI::PlimoraUIManager::Instance().RequestGetUI(kPanel, true); }
};

}  // namespace Plimora
