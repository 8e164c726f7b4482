// SingleSelectableShopUI: the item shop that holds one chosen item at a time, shows its object on the
// stage and buys it at once with the confirm button. While a purchase runs every button, tab and
// item is disabled (the close button stays). A managed panel owned by its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "plimora/games/MiboShopPanelUI.h"

namespace Plimora {

class SingleSelectableShopUI : public MiboShopPanelUI {
 public:
  const std::shared_ptr<ShopItemData>& SelectedItem() const { return _selectedItem; }
  void SetSelectedItem(std::shared_ptr<ShopItemData> item);
  bool IsPurchasing() const { return _purchasing; }

  virtual void ConfirmButtonInteractableUpdate();
  void RecorveryAllButtonInteractable();

 protected:
  SingleSelectableShopUI() = default;
  SingleSelectableShopUI(const SingleSelectableShopUI& other) : MiboShopPanelUI(other) {}

  void Init() override;
  void OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) override;
  void OnAssignedUIItem(MiboShopItemCellUI* cell) override;
  void OnClearButtonClicked() override;
  void OnCloseButtonClicked() override;
  void OnConfirmButtonClicked() override;
  void OnPreviewObjectCreated(ShopItemData& model, Engine::GameObject* object) override;
  void OnPreviewObjectDestroyed(ShopItemData& model) override;

  void RemoveSelectedItem();

 private:
  static Engine::Task<> Choose(Engine::Ref<SingleSelectableShopUI> self, std::shared_ptr<ShopItemData> item);

  std::shared_ptr<ShopItemData> _selectedItem;
  bool _purchasing = false;
};

}  // namespace Plimora
