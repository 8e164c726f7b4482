// AdvertisementInteraction: the town's ad board; its "Advertisement" button opens the free-coin panel
// once the panel's ad list has come. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "plimora/games/AdvertisementPanel.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class AdvertisementInteraction : public TownActionUICanvasButtonInteraction {
 public:
  static constexpr const char* kButtonName = "Advertisement";

  std::string actionButtonName() const override { return kButtonName; }
  void OnButtonClicked() override {
    if (auto* ads = UI::PlimoraUIManager::Instance().RequestGetUI<AdvertisementPanel>(false)) ads->Show().Forget();
  }
};

}  // namespace Plimora
