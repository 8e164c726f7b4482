// LeaderboardInteraction: a "Watch" button that opens the ranking panel on this spot's ranking.
// Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/games/LeaderboardUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class LeaderboardInteraction : public TownActionUICanvasButtonInteraction {
 public:
  // Set on the object: 0 overall, 1 jump-up, 2 running.
  std::int32_t leaderboardType = 0;

  std::string actionButtonName() const override { return "Watch"; }
  void OnButtonClicked() override {
    if (auto* ranking = UI::PlimoraUIManager::Instance().RequestGetUI<LeaderboardUI>(true))
      ranking->SelectTab(static_cast<LeaderboardTypes>(leaderboardType));
  }
};

}  // namespace Plimora
