// ShopInteractionBase: the "Buy" button of a shop counter, on the town row or the action strip; the
// counters below open their shop's panel by its template name.
// Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class ShopInteractionBase : public TownActionUICanvasButtonInteraction {
 public:
  static constexpr const char* kButtonName = "Buy";

  std::string actionButtonName() const override { return kButtonName; }

 protected:
  // Opens the shop panel of that template name; none when the shop is not in the bundles.
  static UI::PlimoraUIPanelBase* OpenPanel(std::string_view panelName) {
    return UI::PlimoraUIManager::Instance().RequestGetUI(panelName, true);
  }
};

}  // namespace Plimora
