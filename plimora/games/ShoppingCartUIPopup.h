// ShoppingCartUIPopup: the bill of an avatar shop's selection before it is bought: one line per item,
// the number of items and the total, whose confirm is usable only when the balance covers the total.
// A popup made by the UI manager ("ShoppingCartUIPopup"); it owns its lines. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/games/CartItemCellUI.h"
#include "plimora/games/ShopItemInCartData.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora {

class ShoppingCartUIPopup : public UI::PlimoraUIConfirmCancelPopup {
 public:
  static constexpr const char* kPopupName = "ShoppingCartUIPopup";
  static constexpr const char* kPopupPath = "_Local/Blueprints/UI/Popup/ShoppingCartUIPopup";
  std::string UIItemBlueprintPath = CartItemCellUI::kBlueprintPath;

  // Set on the template.
  Engine::Ref<Engine::Text> _itemsCount;
  Engine::Ref<Engine::Text> _priceSum;
  Engine::Ref<Engine::Transform> _itemsRoot;

  ShoppingCartUIPopup() = default;
  ShoppingCartUIPopup(const ShoppingCartUIPopup& other);

  std::vector<CartItemCellUI*> ItemCells() const;
  void Init(std::span<const std::shared_ptr<ShopItemInCartData>> items);

  static void BuildTemplate(Engine::GameObject& root);

 private:
  void InitCells(std::span<const std::shared_ptr<ShopItemInCartData>> items);
  void CreateBillItemCell(const std::shared_ptr<ShopItemInCartData>& item);
  void InitItemsCount();
  void InitPriceSum();

  std::vector<Engine::Ref<CartItemCellUI>> _itemCells;
};

}  // namespace Plimora
