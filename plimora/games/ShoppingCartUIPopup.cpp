/*
 * Builds the bill of the chosen items and decides whether it can be paid. Init makes the lines
 * first, then counts and sums those lines rather than the items passed in, so a skipped item adds
 * to neither figure. The confirm button is set from the coin balance at that moment.
 */
#include "plimora/games/ShoppingCartUIPopup.h"

#include <cstdint>

#include "engine/core/Objects.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/games/UserPoint.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

// The lines are left out: they belong to the popup copied from, so a copy has an empty bill until
// its own Init.
ShoppingCartUIPopup::ShoppingCartUIPopup(const ShoppingCartUIPopup& other)
    : PlimoraUIConfirmCancelPopup(other),
      UIItemBlueprintPath(other.UIItemBlueprintPath),
      _itemsCount(other._itemsCount),
      _priceSum(other._priceSum),
      _itemsRoot(other._itemsRoot) {}

std::vector<CartItemCellUI*> ShoppingCartUIPopup::ItemCells() const {
  std::vector<CartItemCellUI*> cells;
  for (const Engine::Ref<CartItemCellUI>& cell : _itemCells)
    if (cell) cells.push_back(cell.get());
  return cells;
}

void ShoppingCartUIPopup::Init(std::span<const std::shared_ptr<ShopItemInCartData>> items) {
  InitCells(items);
  InitItemsCount();
  InitPriceSum();
}

void ShoppingCartUIPopup::InitCells(std::span<const std::shared_ptr<ShopItemInCartData>> items) {
  for (const Engine::Ref<CartItemCellUI>& cell : _itemCells)
    if (cell) Engine::Destroy(cell->gameObject());
  // Emptied at once so that a second Init counts and sums the new lines alone.
  _itemCells.clear();
  for (const std::shared_ptr<ShopItemInCartData>& item : items) CreateBillItemCell(item);
}

void ShoppingCartUIPopup::CreateBillItemCell(const std::shared_ptr<ShopItemInCartData>& item) {
  auto* blueprint = ResourceManager::Load<Engine::GameObject>(UIItemBlueprintPath, ".blueprint");
  // A null item or a blueprint that does not load adds no line, and the bill goes on with the next
  // item.
  if (!blueprint || !item) return;
  Engine::GameObject* line = Engine::Instantiate(blueprint, _itemsRoot.get(), false);
  auto* cell = line->GetComponent<CartItemCellUI>();
  if (!cell) return;
  cell->AssignModel(item);
  _itemCells.emplace_back(cell);
}

void ShoppingCartUIPopup::InitItemsCount() {
  if (_itemsCount) _itemsCount->SetText(TextFormat::Format("{0}개 선택", {std::to_string(_itemCells.size())}));
}

void ShoppingCartUIPopup::InitPriceSum() {
  // Summed in 64 bits because prices are 32-bit: two items at 1,500,000,000 make 3,000,000,000,
  // above INT32_MAX (2,147,483,647), so the range test fails before the narrowing cast is reached.
  std::int64_t total = 0;
  for (const Engine::Ref<CartItemCellUI>& cell : _itemCells)
    if (cell && cell->Model()) total += cell->Model()->assetPriceMCoin;
  // A total beyond the coin counter's range is never affordable.
  const bool affordable = total <= INT32_MAX && UserPoint::Instance() &&
                          UserPoint::Instance()->CanUsePoint(static_cast<std::int32_t>(total));
  // Without a coin counter affordable is false, so the button is disabled then too.
  if (Engine::Button* confirm = ConfirmButton()) confirm->SetInteractable(affordable);
  if (_priceSum) _priceSum->SetText(TextFormat::Format("{0}W", {std::to_string(total)}));
}

void ShoppingCartUIPopup::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  auto* cart = static_cast<ShoppingCartUIPopup*>(UI::UIBlueprints::BuildAutoSizeConfirmCancelPopup(
      root, [](Engine::GameObject& at) { return at.AddComponent<ShoppingCartUIPopup>(); }));
  Engine::Transform* box = cart->content->transform()->parent();
  cart->content->SetText("장바구니");
  Engine::RectTransform* lines = UIBuild::Child("Items", box, {720, 400});
  lines->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  // Rows are placed in rising order, 1 then 2 then 3, so each insertion leaves those already set
  // above it where they are.
  lines->SetSiblingIndex(1);
  cart->_itemsRoot = lines;
  cart->_itemsCount = UIBuild::MakeLabel("ItemsCount", box, "", {720, 60}, 30);
  cart->_itemsCount->transform()->SetSiblingIndex(2);
  cart->_priceSum = UIBuild::MakeLabel("PriceSum", box, "", {720, 60}, 34);
  cart->_priceSum->transform()->SetSiblingIndex(3);
}

}  // namespace Plimora
