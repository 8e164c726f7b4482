/*
 * Keeps one chosen item in step with the cell toggles, the preview and the buttons. A toggle
 * turned on runs Choose, which stores the item, loads its object and then checks the balance;
 * turning that item's toggle off clears both. Confirm starts one purchase at a time, and
 * _purchasing blocks a second until the reply has come. Replies and loads can outlast the panel,
 * so their code holds a Ref and tests it.
 */
#include "plimora/games/SingleSelectableShopUI.h"

#include <utility>

#include "plimora/backend/NetworkManager.h"
#include "plimora/games/UserPoint.h"

namespace Plimora {

void SingleSelectableShopUI::Init() {
  MiboShopPanelUI::Init();
  assignItemsToToggleGroup = true;
}

void SingleSelectableShopUI::SetSelectedItem(std::shared_ptr<ShopItemData> item) {
  if (_selectedItem != item) _selectedItem = std::move(item);
  ConfirmButtonInteractableUpdate();
}

void SingleSelectableShopUI::ConfirmButtonInteractableUpdate() {
  const bool chosen = _selectedItem != nullptr && !_purchasing;
  for (Engine::Button* button : {ConfirmButton(), ClearButton()})
    if (button) button->SetInteractable(chosen);
}

void SingleSelectableShopUI::RecorveryAllButtonInteractable() {
  AllButtonInteractable(true);
  // Comes after the blanket enable, which would otherwise leave confirm and clear usable with
  // nothing chosen.
  ConfirmButtonInteractableUpdate();
  PurchaseItemsInteractableUpdate();
}

void SingleSelectableShopUI::RemoveSelectedItem() {
  // The preview goes first, while _selectedItem still names the item it belongs to.
  DestroyPreviewObject(_selectedItem);
  SetSelectedItem(nullptr);
}

void SingleSelectableShopUI::OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) {
  MiboShopPanelUI::OnToggleItemValueChanged(cell, on);
  if (!cell || !cell->Model()) return;
  if (!on) {
    // Another cell of the group turning on switches this one off first; only the chosen one counts.
    if (_selectedItem && _selectedItem->Equals(cell->Model().get())) RemoveSelectedItem();
    return;
  }
  Choose(Engine::Ref<SingleSelectableShopUI>(this), cell->Model()).Forget();
}

Engine::Task<> SingleSelectableShopUI::Choose(Engine::Ref<SingleSelectableShopUI> self,
                                              std::shared_ptr<ShopItemData> item) {
  const std::shared_ptr<ShopItemData>& held = self->_selectedItem;
  // Number and type together decide: choosing 27011 of type 2701 over itself keeps its preview,
  // 27012 removes it. held refers to the member, so it is empty after the removal.
  if (held && (held->assetSeqNo != item->assetSeqNo || held->typeCode != item->typeCode)) self->RemoveSelectedItem();
  self->SetSelectedItem(item);
  co_await self->CreatePreviewObject(item);
  // During the load the panel may have gone, the choice been cleared or a purchase begun. The
  // price below is that of the item chosen now, which can be newer than item.
  if (!self || !self->_selectedItem || self->_purchasing) co_return;
  const UserPoint* coins = UserPoint::Instance();
  if (Engine::Button* confirm = self->ConfirmButton())
    confirm->SetInteractable(coins && coins->CanUsePoint(self->_selectedItem->assetPriceMCoin));
}

void SingleSelectableShopUI::OnAssignedUIItem(MiboShopItemCellUI* cell) {
  MiboShopPanelUI::OnAssignedUIItem(cell);
  // Set without notice: a change event here would run the choosing code again just for showing the
  // state.
  if (cell && cell->Toggle())
    cell->Toggle()->SetIsOnWithoutNotify(_selectedItem && _selectedItem->Equals(cell->Model().get()));
}

void SingleSelectableShopUI::OnClearButtonClicked() {
  MiboShopPanelUI::OnClearButtonClicked();
  RemoveSelectedItem();
}

void SingleSelectableShopUI::OnCloseButtonClicked() {
  // With the selection gone, a Choose still waiting for its object stops after the wait.
  SetSelectedItem(nullptr);
  MiboShopPanelUI::OnCloseButtonClicked();
}

void SingleSelectableShopUI::OnConfirmButtonClicked() {
  const std::shared_ptr<ShopItemData> item = _selectedItem;
  Network::NetworkManager* client = Network::NetworkManager::GetInstance();
  if (!item || !client || _purchasing) return;
  _purchasing = true;
  AllButtonInteractable(false);
  auto finish = [self = Engine::Ref<SingleSelectableShopUI>(this)](std::optional<std::string> failure) {
    if (!self) return;
    // Cleared before the outcome is handled, because the button update that follows reads it.
    self->_purchasing = false;
    if (failure) self->OnPurchaseFail(*failure);
    else self->OnPurchaseSuccess();
    self->RecorveryAllButtonInteractable();
  };
  client->BuyAssetUsingMCoin(
      item->storeNo, item->groupCode, item->typeCode, item->assetSeqNo,
      [finish](const Engine::JsonValue&) { finish(std::nullopt); },
      [finish](const std::string& reply) { finish(reply); });
}

void SingleSelectableShopUI::OnPreviewObjectCreated(ShopItemData& /*model*/, Engine::GameObject* object) {
  if (UI::PreviewObjectController* controller = PreviewController()) controller->SetPreviewObject(object);
}

void SingleSelectableShopUI::OnPreviewObjectDestroyed(ShopItemData& /*model*/) {
  if (UI::PreviewObjectController* controller = PreviewController()) controller->RemovePreviewObject();
}

}  // namespace Plimora
