// MiboTogetherInteraction: the "Talk" button of the NPC that keeps the together-room list; a click
// opens the list. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/MiboTogetherUI.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class MiboTogetherInteraction : public TownActionUICanvasButtonInteraction {
 public:
  std::string actionButtonName() const override { return "Talk"; }
  void OnButtonClicked() override { UI::PlimoraUIManager::Instance().RequestGetUI<MiboTogetherUI>(true); }
};

}  // namespace Plimora
