// CreatorFurnitureMarketShopUI: the downtown creators' furniture market: one item at a time, put
// back on the stage's origin at its own size before it can be turned. A managed panel owned by its
// GameObject; main thread only.
#pragma once

#include "engine/math/Quaternion.h"
#include "plimora/games/SingleSelectableShopUI.h"

namespace Plimora {

class CreatorFurnitureMarketShopUI : public SingleSelectableShopUI {
 public:
  static constexpr const char* kPreviewPlacePath =
      "Blueprints/DownTown/CreatorShop/CreatorFurnitureMarketPreviewPlace";

  CreatorFurnitureMarketShopUI() = default;
  CreatorFurnitureMarketShopUI(const CreatorFurnitureMarketShopUI& other) = default;

 protected:
  UI::PreviewPlace* GetPreviewPlaceTemplate() override { return LoadPreviewPlaceTemplate(kPreviewPlacePath); }
  void OnPreviewObjectCreated(ShopItemData& model, Engine::GameObject* object) override {
    if (object) {
      object->transform()->SetLocalPosition({});
      object->transform()->SetLocalScale({1, 1, 1});
    }
    SingleSelectableShopUI::OnPreviewObjectCreated(model, object);
  }
};

}  // namespace Plimora
