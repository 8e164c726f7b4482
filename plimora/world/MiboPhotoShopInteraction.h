// MiboPhotoShopInteraction: the counter of the photo shop; "Buy" opens its panel. Owned by its GameObject;
// main thread only.
#pragma once

#include "plimora/world/ShopInteractionBase.h"

namespace Plimora {

class MiboPhotoShopInteraction : public ShopInteractionBase {
 public:
  static constexpr const char* kPanel = "MiboPhotoShopUI";

  void OnButtonClicked() override { OpenPanel(kPanel); }
};

}  // namespace Plimora
