// TivraGoodsShop: the partner goods shop's fitting room, worn by the preview avatar. A managed panel
// owned by its GameObject; main thread only.
#pragma once

#include "plimora/games/AvatarShopUIBase.h"

namespace Plimora {

class TivraGoodsShop : public AvatarShopUIBase {
 public:
  static constexpr const char* TivraFittingRoom = "Blueprints/UI/Tivra_Fitting_Room";

  TivraGoodsShop() = default;
  TivraGoodsShop(const TivraGoodsShop& other) = default;

 protected:
  UI::PreviewPlace* GetPreviewPlaceTemplate() override { return LoadPreviewPlaceTemplate(TivraFittingRoom); }
};

}  // namespace Plimora
