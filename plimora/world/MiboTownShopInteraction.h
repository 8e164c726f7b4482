// MiboTownShopInteraction: the town shop's NPC: its dialog's confirm opens the town shop. Owned by
// its GameObject; main thread only.
#pragma once

#include "plimora/games/TownShopUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/DialogNPCTalkInteraction.h"

namespace Plimora {

class MiboTownShopInteraction : public DialogNPCTalkInteraction {
 public:
  MiboTownShopInteraction() = default;
  MiboTownShopInteraction(const MiboTownShopInteraction& other) : DialogNPCTalkInteraction(other) {}

  void ConfirmAction() override { UI::PlimoraUIManager::Instance().RequestGetUI<TownShopUI>(true); }
};

}  // namespace Plimora
