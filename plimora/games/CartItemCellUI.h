// CartItemCellUI: one bill line of the cart: the item's picture, name and price. Made from
// "Blueprints/NewBlueprints/UI/CartItemCellUI"; owned by its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/games/ShopItemInCartData.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora {

class CartItemCellUI : public UI::ImageItemUIBase<ShopItemInCartData> {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/NewBlueprints/UI/CartItemCellUI";

  // Set on the template.
  Engine::Ref<Engine::Text> assetName;

  CartItemCellUI() = default;
  CartItemCellUI(const CartItemCellUI& other) = default;

  static void BuildTemplate(Engine::GameObject& root);

 protected:
  void OnAssignedModel(const std::shared_ptr<ShopItemInCartData>& model) override;
  // The picture the cell showed when the item was chosen; the address only without one.
  void ApplyIconURL(const std::shared_ptr<ShopItemInCartData>& model) override;
};

}  // namespace Plimora
