// TrendShopInteraction: the counter of the trend shop; "Buy" opens its panel. Owned by its GameObject;
// main thread only.
#pragma once

#include "plimora/world/ShopInteractionBase.h"

namespace Plimora {

class TrendShopInteraction : public ShopInteractionBase {
 public:
  static constexpr const char* kPanel = "TrendShopUI";

  void OnButtonClicked() override { OpenPanel(kPanel); }
};

}  // namespace Plimora
