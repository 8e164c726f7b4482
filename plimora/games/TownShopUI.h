// TownShopUI: the town shop that the town shop's NPC opens: one town item at a time on its room,
// grounds and buildings at their own size and props three times larger. A managed panel owned by
// its GameObject; main thread only.
#pragma once

#include "plimora/games/SingleSelectableShopUI.h"

namespace Plimora {

class TownShopUI : public SingleSelectableShopUI {
 public:
  static constexpr const char* kPreviewPlacePath = "Blueprints/UI/Mibo_Town_Item_Room";
  static constexpr const char* kMenuCode = "2231";

  TownShopUI() = default;
  TownShopUI(const TownShopUI& other) = default;

 protected:
  UI::PreviewPlace* GetPreviewPlaceTemplate() override { return LoadPreviewPlaceTemplate(kPreviewPlacePath); }
  float GetPreviewItemScale(const ShopItemData& model) override {
    return model.typeCode == "2801" || model.typeCode == "2802" ? 1.0f : 3.0f;
  }
  const char* ShownMenuCode() const override { return kMenuCode; }
};

}  // namespace Plimora
