// TivraGoodsShopInteraction: the counter of the studio's goods shop; "Buy" opens its panel. Owned by its GameObject;
// main thread only.
#pragma once

#include "plimora/world/ShopInteractionBase.h"

namespace Plimora {

class TivraGoodsShopInteraction : public ShopInteractionBase {
 public:
  static constexpr const char* kPanel = "TivraGoodsShop";

  void OnButtonClicked() override { OpenPanel(kPanel); }
};

}  // namespace Plimora
