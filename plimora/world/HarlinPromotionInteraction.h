// HarlinPromotionInteraction: a promotion board of the county town: its "Watch" button opens the
// board's own popup, the template "HarlinInteractionPopup_{0}" of its popupIndex. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class HarlinPromotionInteraction : public TownActionUICanvasButtonInteraction {
 public:
  // Set per board in the scene.
  std::int32_t popupIndex = 0;

  std::string actionButtonName() const override { return "Watch"; }
  void OnButtonClicked() override;
};

}  // namespace Plimora
