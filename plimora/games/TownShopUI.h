// TownShopUI: the town's shop panel, opened by the town shop's NPC. So far the panel itself; its
// goods come with the shop's own work. A managed panel owned by its GameObject; main thread only.
#pragma once

#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class TownShopUI : public UI::PlimoraUIPanelBase {
 public:
  TownShopUI() = default;
  TownShopUI(const TownShopUI& other) = default;
};

}  // namespace Plimora
