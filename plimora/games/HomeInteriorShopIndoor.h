// HomeInteriorShopIndoor: the home interior shop's indoor part; "Watch" opens its home templates.
// Owned by its GameObject; main thread only.
#pragma once

#include "plimora/games/HomeInteriorShopUIPanel.h"
#include "plimora/games/TemplateShopIndoor.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

class HomeInteriorShopIndoor : public TemplateShopIndoor {
 public:
  void ShowProductList() override { UI::PlimoraUIManager::Instance().RequestGetUI<HomeInteriorShopUIPanel>(true); }
};

}  // namespace Plimora
