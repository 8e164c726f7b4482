// TivraCaldane: the partner jewellery shop's fitting room, worn by the preview avatar, with a button
// to the product page of a chosen item. A managed panel owned by its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/games/AvatarShopUIBase.h"

namespace Plimora {

class TivraCaldane : public AvatarShopUIBase {
 public:
  static constexpr const char* CaldaneFittingRoom = "Blueprints/UI/CALDANE_Fitting_Room";

  // Set on the template; may be absent.
  Engine::Ref<Engine::GameObject> detailProduct;

  TivraCaldane() = default;
  TivraCaldane(const TivraCaldane& other) : AvatarShopUIBase(other), detailProduct(other.detailProduct) {}

  // One chosen item's product page, picked at random, in the phone's browser.
  void OnButtonGoDetailProduct();

 protected:
  UI::PreviewPlace* GetPreviewPlaceTemplate() override { return LoadPreviewPlaceTemplate(CaldaneFittingRoom); }
  void OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) override;
};

}  // namespace Plimora
