// MiboShopItemCellUI: one item of a shop's grid: the icon toggle with the item's name and price (or
// "구매함"), a new-item badge and a tag badge; an owned item cannot be toggled. Made from
// "_Local/Blueprints/UI/MiboShopItemCellUI"; owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "plimora/games/ShopItemData.h"
#include "plimora/ui/ImageToggleUI.h"

namespace Plimora {

class MiboShopItemCellUI : public UI::ImageToggleUI<ShopItemData> {
 public:
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/MiboShopItemCellUI";

  // Set on the template.
  Engine::Ref<Engine::Image> newBagdeImage;
  Engine::Ref<Engine::Image> categoryImage;

  MiboShopItemCellUI() = default;
  MiboShopItemCellUI(const MiboShopItemCellUI& other) = default;

  void UpdateBadgeImages(bool isNew, const std::string& tagCode);
  void PurchaseInteractableUpdate();

  static void BuildTemplate(Engine::GameObject& root);

 protected:
  void OnAssignedModel(const std::shared_ptr<ShopItemData>& model) override;
};

}  // namespace Plimora
