// MultiSelectableShopUI: the item shop that holds several chosen items, at most one per item type,
// in the order they were chosen; choosing a second item of a type replaces the first. The selection
// survives page and category changes. A managed panel owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "plimora/games/MiboShopPanelUI.h"
#include "plimora/games/ShopItemInCartData.h"

namespace Plimora {

class MultiSelectableShopUI : public MiboShopPanelUI {
 public:
  static constexpr const char* kConfirmCaption = "선택완료 {0}";

  const std::vector<std::shared_ptr<ShopItemInCartData>>& SelectedItems() const { return _selectedItems; }
  bool HasSelectedItem(std::int32_t assetSeqNo) const { return Find(assetSeqNo) != _selectedItems.end(); }
  bool IsPurchasing() const { return _purchasing; }
  Engine::Text* ConfirmButtonText() const { return _confirmButtonText.get(); }

  void AddShopItemData(std::shared_ptr<ShopItemInCartData> item);
  void RemoveShopItemData(std::int32_t assetSeqNo);
  void RemoveIfSameTypeCodeItem(const std::string& typeCode);
  void ClearShopItemData();
  virtual void ConfirmButtonInteractableUpdate();
  void RecorveryAllButtonInteractable();

 protected:
  MultiSelectableShopUI() = default;
  MultiSelectableShopUI(const MultiSelectableShopUI& other) : MiboShopPanelUI(other) {}

  void Init() override;
  void OnToggleItemValueChanged(MiboShopItemCellUI* cell, bool on) override;
  void OnAssignedUIItem(MiboShopItemCellUI* cell) override;
  void OnClearButtonClicked() override;
  void OnCloseButtonClicked() override;

  bool _purchasing = false;

 private:
  using CartItems = std::vector<std::shared_ptr<ShopItemInCartData>>;
  CartItems::const_iterator Find(std::int32_t assetSeqNo) const;

  CartItems _selectedItems;
  Engine::Ref<Engine::Text> _confirmButtonText;
};

}  // namespace Plimora
