// DecoratePanelUIBase<TUIItem, TModel>: the decorating panel: a category panel with a side panel
// and pages whose undo, undo-all and save buttons reach OnUndo, OnUndoAll and OnSave. The item
// toggles may all be off until one is switched on, and again after a category or page change.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/ui/Button.h"
#include "plimora/ui/CategoryItemMovablePanelUI.h"

namespace Plimora {

template <class TUIItem, class TModel>
class DecoratePanelUIBase : public UI::CategoryItemMovablePanelUI<TUIItem, TModel> {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> _undoButton;
  Engine::Ref<Engine::Button> _undoAllButton;
  Engine::Ref<Engine::Button> _saveButton;

  // Every item toggle off, without its change event; until the next pick none needs to be on.
  void SetAllItemButtonTogglesOff() {
    SetAllowAllOff(true);
    for (TUIItem* cell : this->Items())
      if (cell && cell->Toggle()) cell->Toggle()->SetIsOnWithoutNotify(false);
  }

 protected:
  DecoratePanelUIBase() = default;
  DecoratePanelUIBase(const DecoratePanelUIBase& other)
      : UI::CategoryItemMovablePanelUI<TUIItem, TModel>(other),
        _undoButton(other._undoButton),
        _undoAllButton(other._undoAllButton),
        _saveButton(other._saveButton) {}

  virtual void OnUndo() {}
  virtual void OnUndoAll() {}
  virtual void OnSave() {}

  void BindEvent() override {
    UI::CategoryItemMovablePanelUI<TUIItem, TModel>::BindEvent();
    if (_undoButton) undoListener_ = _undoButton->onClick.AddListener([this] { OnUndo(); });
    if (_undoAllButton) undoAllListener_ = _undoAllButton->onClick.AddListener([this] { OnUndoAll(); });
    if (_saveButton) saveListener_ = _saveButton->onClick.AddListener([this] { OnSave(); });
    SetAllowAllOff(true);
  }
  void UnbindEvent() override {
    if (_undoButton) _undoButton->onClick.RemoveListener(undoListener_);
    if (_undoAllButton) _undoAllButton->onClick.RemoveListener(undoAllListener_);
    if (_saveButton) _saveButton->onClick.RemoveListener(saveListener_);
    UI::CategoryItemMovablePanelUI<TUIItem, TModel>::UnbindEvent();
  }
  void OnChangedCategory(int /*index*/) override { SetAllowAllOff(true); }
  void OnPageChanged(int /*page*/) override { SetAllowAllOff(true); }
  void OnToggleItemValueChanged(TUIItem* /*cell*/, bool on) override {
    if (on) SetAllowAllOff(false);
  }

  void SetAllowAllOff(bool on) {
    if (Engine::ToggleGroup* group = this->ToggleGroup()) group->SetAllowSwitchOff(on);
  }

 private:
  Engine::EventHandle undoListener_ = 0, undoAllListener_ = 0, saveListener_ = 0;
};

}  // namespace Plimora
