// ButtonItemPanelUI<TUIItem, TModel>: the list panel of button cells: a click on a cell reaches
// OnButtonItemClicked with that cell. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/ui/ImageButtonUI.h"
#include "plimora/ui/ItemPanelUIBase.h"

namespace Plimora::UI {

template <class TUIItem, class TModel = ImageItemData>
  requires std::derived_from<TUIItem, ImageButtonUI<TModel>>
class ButtonItemPanelUI : public ItemPanelUIBase<TUIItem, TModel> {
 protected:
  ButtonItemPanelUI() = default;
  ButtonItemPanelUI(const ButtonItemPanelUI& other) = default;

  virtual void OnButtonItemClicked(TUIItem* /*cell*/) {}

  void OnCreateUIItem(TUIItem* cell) override {
    if (!cell->Button()) return;
    cell->Button()->onClick.AddListener([self = Engine::Ref<ButtonItemPanelUI>(this), c = Engine::Ref<TUIItem>(cell)] {
      if (self && c) self->OnButtonItemClicked(c.get());
    });
  }
};

}  // namespace Plimora::UI
