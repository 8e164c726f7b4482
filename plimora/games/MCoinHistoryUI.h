// MCoinHistoryUI: the coin-history panel that the coin counter opens. So far only the panel and the
// balance handed to it; the balance text and the paged history rows come with the games' own work.
// Owned by its GameObject on a panel canvas; main thread only.
#pragma once

#include <cstdint>

#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class MCoinHistoryUI : public UI::PlimoraUIPanelBase {
 public:
  MCoinHistoryUI() = default;
  MCoinHistoryUI(const MCoinHistoryUI& other) = default;

  void SetCurrentPoint(std::int32_t point) { _currentPoint = point; }
  std::int32_t CurrentPoint() const { return _currentPoint; }

 private:
  std::int32_t _currentPoint = 0;
};

}  // namespace Plimora
