// TownTemplateShopIndoor: the town template shop's indoor part; "Watch" opens its town templates.
// Owned by its GameObject; main thread only.
#pragma once

#include "plimora/games/TemplateShopIndoor.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/games/TownTemplateShopUIPanel.h"

namespace Plimora {

class TownTemplateShopIndoor : public TemplateShopIndoor {
 public:
  void ShowProductList() override { UI::PlimoraUIManager::Instance().RequestGetUI<TownTemplateShopUIPanel>(true); }
};

}  // namespace Plimora
