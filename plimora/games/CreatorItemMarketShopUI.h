// CreatorItemMarketShopUI: the downtown creators' clothes market, worn by the preview avatar; the
// registrant's profile shows while one of their items is chosen. A managed panel owned by its
// GameObject; main thread only.
#pragma once

#include "plimora/games/AvatarShopUIBase.h"

namespace Plimora {

class CreatorItemMarketShopUI : public AvatarShopUIBase {
 public:
  static constexpr const char* kPreviewPlacePath = "Blueprints/DownTown/CreatorShop/CreatorItemMarketPreviewPlace";

  CreatorItemMarketShopUI() = default;
  CreatorItemMarketShopUI(const CreatorItemMarketShopUI& other) = default;

 protected:
  UI::PreviewPlace* GetPreviewPlaceTemplate() override { return LoadPreviewPlaceTemplate(kPreviewPlacePath); }
};

}  // namespace Plimora
