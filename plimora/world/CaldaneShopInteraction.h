// CaldaneShopInteraction: the counter of the studio's jewelry shop; "Buy" opens its panel. Owned by its GameObject;
// main thread only.
#pragma once

#include "plimora/world/ShopInteractionBase.h"

namespace Plimora {

class CaldaneShopInteraction : public ShopInteractionBase {
 public:
  static constexpr const char* kPanel = "TivraCaldane";

  void OnButtonClicked() override { OpenPanel(kPanel); }
};

}  // namespace Plimora
