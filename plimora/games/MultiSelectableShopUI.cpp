/*
 * Turns cell toggles into a cart and keeps the previews and buttons in step with it.
 * OnToggleItemValueChanged goes through the add and remove methods, which change _selectedItems,
 * create or destroy the item's preview and finish by refreshing the buttons. The one-per-type rule
 * is kept by that toggle handler and not by AddShopItemData, so another caller has to remove the
 * old item of the type first.
 */
#include "plimora/games/MultiSelectableShopUI.h"

#include <algorithm>
#include <utility>

#include "plimora/core/TextFormat.h"

namespace Plimora {

void MultiSelectableShopUI::Init() {
  MiboShopPanelUI::Init();
  if (Engine::Button* confirm = ConfirmButton()) _confirmButtonText = confirm->gameObject()->GetComponentInChildren<Engine::Text>(true);
}

MultiSelectableShopUI::CartItems::const_iterator MultiSelectableShopUI::Find(std::int32_t assetSeqNo) const {
  return std::find_if(_selectedItems.begin(), _selectedItems.end(),
                      [assetSeqNo](const auto& item) { return item->id == assetSeqNo; });
}

void MultiSelectableShopUI::AddShopItemData(std::shared_ptr<ShopItemInCartData> item) {
  if (!item) return;
  // The preview must be requested before the move below leaves item null. Its task is not awaited.
  CreatePreviewObject(item).Forget();
  _selectedItems.push_back(std::move(item));
  ConfirmButtonInteractableUpdate();
}

void MultiSelectableShopUI::RemoveShopItemData(std::int32_t assetSeqNo) {
  auto held = Find(assetSeqNo);
  if (held == _selectedItems.end()) return;
  // This share keeps the item alive until the method returns, even after erase has dropped the
  // cart's own.
  std::shared_ptr<ShopItemInCartData> item = *held;
  DestroyPreviewObject(item);
  _selectedItems.erase(held);
  ConfirmButtonInteractableUpdate();
}

void MultiSelectableShopUI::RemoveIfSameTypeCodeItem(const std::string& typeCode) {
  auto same = std::find_if(_selectedItems.begin(), _selectedItems.end(),
                           [&typeCode](const auto& item) { return item->typeCode == typeCode; });
  if (same != _selectedItems.end()) RemoveShopItemData((*same)->id);
}

void MultiSelectableShopUI::ClearShopItemData() {
  for (const std::shared_ptr<ShopItemInCartData>& item : _selectedItems) DestroyPreviewObject(item);
  _selectedItems.clear();
  ConfirmButtonInteractableUpdate();
}

void MultiSelectableShopUI::ConfirmButtonInteractableUpdate() {
  const bool chosen = !_selectedItems.empty() && !_purchasing;
  for (Engine::Button* button : {ConfirmButton(), ClearButton()})
    if (button) button->SetInteractable(chosen);
  // With three items chosen the caption reads "선택완료 3"; an empty cart shows 0.
  if (_confirmButtonText) _confirmButtonText->SetText(TextFormat::Format(kConfirmCaption, {std::to_string(_selectedItems.size())}));
}

void MultiSelectableShopUI::RecorveryAllButtonInteractable() {
  // The blanket enable goes first so that the two updates after it have the last word; the other
  // way round, confirm could end up enabled on an empty cart.
  AllButtonInteractable(true);
  ConfirmButtonInteractableUpdate();
  PurchaseItemsInteractableUpdate();
}

void MultiSelectableShopUI::OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) {
  MiboShopPanelUI::OnToggleItemValueChanged(cell, on);
  if (!cell || !cell->Model()) return;
  const ShopItemData& model = *cell->Model();
  if (!on) {
    RemoveShopItemData(model.assetSeqNo);
    return;
  }
  // An item already held keeps its place and gets no second preview.
  if (HasSelectedItem(model.assetSeqNo)) return;
  RemoveIfSameTypeCodeItem(model.typeCode);
  std::shared_ptr<Engine::Sprite> shown = cell->Icon() ? cell->Icon()->sprite() : nullptr;
  AddShopItemData(std::make_shared<ShopItemInCartData>(model, std::move(shown)));
}

void MultiSelectableShopUI::OnAssignedUIItem(MiboShopItemCellUI* cell) {
  MiboShopPanelUI::OnAssignedUIItem(cell);
  // Set without notifying, since a change event would run OnToggleItemValueChanged and could edit
  // the cart merely because a cell was bound.
  if (cell && cell->Toggle() && cell->Model()) cell->Toggle()->SetIsOnWithoutNotify(HasSelectedItem(cell->Model()->id));
}

void MultiSelectableShopUI::OnClearButtonClicked() {
  MiboShopPanelUI::OnClearButtonClicked();
  ClearShopItemData();
}

void MultiSelectableShopUI::OnCloseButtonClicked() {
  ClearShopItemData();
  MiboShopPanelUI::OnCloseButtonClicked();
}

}  // namespace Plimora
