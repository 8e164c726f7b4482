// ShopInteractionBase: the "Buy" button of a shop counter, on the town row or the action strip.
// Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class ShopInteractionBase : public TownActionUICanvasButtonInteraction {
 public:
  static constexpr const char* kButtonName = "Buy";

  std::string actionButtonName() const override { return kButtonName; }
};

}  // namespace Plimora
