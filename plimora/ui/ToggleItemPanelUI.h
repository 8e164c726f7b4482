// ToggleItemPanelUI<TUIItem, TModel>: the list panel of toggle cells: reports every cell toggle's
// change, optionally keeps the cells in the items root's toggle group (one of many selected), and
// clears the selection silently whenever it is disabled. Owned by its GameObject; main thread only.
#pragma once

#include "engine/ui/ToggleGroup.h"
#include "plimora/ui/ImageToggleUI.h"
#include "plimora/ui/ItemPanelUIBase.h"

namespace Plimora::UI {

template <class TUIItem, class TModel = ImageItemData>
  requires std::derived_from<TUIItem, ImageToggleUI<TModel>>
class ToggleItemPanelUI : public ItemPanelUIBase<TUIItem, TModel> {
 public:
  // The toggle group on the items root, looked up on first use.
  Engine::ToggleGroup* ToggleGroup() {
    if (!_toggleGroup && this->_itemsRoot) _toggleGroup = this->_itemsRoot->template GetComponent<Engine::ToggleGroup>();
    return _toggleGroup.get();
  }
  void SetAllItemsInteractable(bool on) {
    for (TUIItem* cell : this->Items())
      if (cell && cell->Toggle()) cell->Toggle()->SetInteractable(on);
  }
  void SetAllItemsEnable(bool on) {
    for (TUIItem* cell : this->Items())
      if (cell && cell->Toggle()) cell->Toggle()->SetEnabled(on);
  }

 protected:
  ToggleItemPanelUI() = default;
  ToggleItemPanelUI(const ToggleItemPanelUI& other) = default;

  virtual void OnToggleItemValueChanged(TUIItem* /*cell*/, bool /*on*/) {}

  void OnCreateUIItem(TUIItem* cell) override {
    Engine::Toggle* toggle = cell->Toggle();
    if (!toggle) return;
    if (assignItemsToToggleGroup) toggle->SetGroup(ToggleGroup());
    toggle->onValueChanged.AddListener([self = Engine::Ref<ToggleItemPanelUI>(this), c = Engine::Ref<TUIItem>(cell)](bool on) {
      if (self && c) self->OnToggleItemValueChanged(c.get(), on);
    });
  }
  void UnbindEvent() override {
    ItemPanelUIBase<TUIItem, TModel>::UnbindEvent();
    for (TUIItem* cell : this->Items())
      if (cell && cell->Toggle()) cell->Toggle()->SetIsOnWithoutNotify(false);
  }

  bool assignItemsToToggleGroup = false;
  Engine::Ref<Engine::ToggleGroup> _toggleGroup;
};

}  // namespace Plimora::UI
