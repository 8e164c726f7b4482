// AvatarShopInteraction: the counter of the avatar clothes shop; "Buy" opens the avatar shop on the
// counter's own category. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>

#include "plimora/games/AvatarShopUI.h"
#include "plimora/world/ShopInteractionBase.h"

namespace Plimora {

class AvatarShopInteraction : public ShopInteractionBase {
 public:
  // Set on the object: the category tab the shop opens on.
  std::int32_t _shopMenuIdx = 0;

  void OnButtonClicked() override {
    if (auto* shop = UI::PlimoraUIManager::Instance().RequestGetUI<AvatarShopUI>(true)) shop->SetCategoty(_shopMenuIdx);
  }
};

}  // namespace Plimora
