// LeaderboardUI: the ranking panel. So far only the panel and its selected tab (0: the overall
// ranking); the rankings come with the shop and games' own work. Owned by its GameObject on a panel
// canvas; main thread only.
#pragma once

#include <cstdint>

#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class LeaderboardUI : public UI::PlimoraUIPanelBase {
 public:
  LeaderboardUI() = default;
  LeaderboardUI(const LeaderboardUI& other) = default;

  void SelectTab(std::int32_t leaderboardType) { _selectedTab = leaderboardType; }
  std::int32_t SelectedTab() const { return _selectedTab; }

 private:
  std::int32_t _selectedTab = -1;
};

}  // namespace Plimora
