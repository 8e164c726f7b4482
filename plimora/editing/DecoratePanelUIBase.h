// DecoratePanelUIBase<TUIItem, TModel>: the decorating panel: a category panel with a side panel
// and pages whose undo, undo-all and save buttons reach OnUndo, OnUndoAll and OnSave. The item
// toggles may all be off until one is switched on, and again after a category or page change.
// Activate shows the panel with its buttons and reloads the open category. Owned by its
// GameObject; main thread only.
#pragma once

#include <optional>
#include <utility>

#include "engine/ui/Button.h"
#include "plimora/editing/OwnedItemPage.h"
#include "plimora/ui/CategoryItemMovablePanelUI.h"

namespace Plimora {

template <class TUIItem, class TModel>
class DecoratePanelUIBase : public UI::CategoryItemMovablePanelUI<TUIItem, TModel> {
  using Base = UI::CategoryItemMovablePanelUI<TUIItem, TModel>;

 public:
  // Set on the template; each may be absent.
  Engine::Ref<Engine::Button> _undoButton;
  Engine::Ref<Engine::Button> _undoAllButton;
  Engine::Ref<Engine::Button> _saveButton;

  Engine::Button* UndoButton() const { return _undoButton.get(); }
  Engine::Button* UndoAllButton() const { return _undoAllButton.get(); }
  Engine::Button* SaveButton() const { return _saveButton.get(); }

  // Every item toggle off, each raising its change event; until the next pick none needs to be on.
  void SetAllItemButtonTogglesOff() {
    SetAllowAllOff(true);
    for (TUIItem* cell : this->Items())
      if (cell && cell->Toggle()) cell->Toggle()->SetIsOn(false);
  }

  virtual void Activate() {
    if (!this->gameObject()->activeSelf()) this->gameObject()->SetActive(true);
    ActivateButtons();
    const std::vector<Engine::Toggle*> tabs = this->CategoryToggles();
    for (std::size_t i = 0; i < tabs.size(); ++i)
      if (tabs[i]->isOn()) {
        OnChangedCategory(static_cast<int>(i));
        break;
      }
  }
  virtual void Deactivate() {
    DeactivateButtons();
    if (this->gameObject()->activeSelf()) this->gameObject()->SetActive(false);
  }
  virtual void ActivateButtons() { ShowButtons(true); }
  virtual void DeactivateButtons() { ShowButtons(false); }

 protected:
  DecoratePanelUIBase() = default;
  DecoratePanelUIBase(const DecoratePanelUIBase& other)
      : Base(other),
        _undoButton(other._undoButton),
        _undoAllButton(other._undoAllButton),
        _saveButton(other._saveButton) {}

  virtual void OnUndo() {}
  virtual void OnUndoAll() {}
  virtual void OnSave() {}

  void BindEvent() override {
    if (_undoButton) undoListener_ = _undoButton->onClick.AddListener([this] { OnUndo(); });
    if (_undoAllButton) undoAllListener_ = _undoAllButton->onClick.AddListener([this] { OnUndoAll(); });
    if (_saveButton) saveListener_ = _saveButton->onClick.AddListener([this] { OnSave(); });
    SetAllowAllOff(true);
    Base::BindEvent();
  }
  void UnbindEvent() override {
    if (_undoButton) _undoButton->onClick.RemoveListener(undoListener_);
    if (_undoAllButton) _undoAllButton->onClick.RemoveListener(undoAllListener_);
    if (_saveButton) _saveButton->onClick.RemoveListener(saveListener_);
    Base::UnbindEvent();
  }
  void OnChangedCategory(int index) override {
    SetAllowAllOff(true);
    Base::OnChangedCategory(index);
  }
  void OnPageChanged(int page) override {
    Base::OnPageChanged(page);
    SetAllowAllOff(true);
  }
  void OnToggleItemValueChanged(TUIItem* cell, bool on) override {
    if (on) SetAllowAllOff(false);
    Base::OnToggleItemValueChanged(cell, on);
  }
  void OnAssignedUIItem(TUIItem* cell) override {
    Base::OnAssignedUIItem(cell);
    if (cell && cell->Toggle()) cell->Toggle()->SetIsOnWithoutNotify(false);
  }

  // A loaded page of owned items into the cells (a failed one empties them). The page controller is
  // moved to it while _bindingPage is set, so it asks for nothing more.
  void ShowOwnedPage(int pageIndex, std::optional<OwnedItemPage> page) {
    if (!page) {
      this->ClearItems();
      return;
    }
    this->_pageControllerData.SetMaxItemCount(page->totalItemCount);
    _bindingPage = true;
    this->_pageControllerData.SetCurrentPage(pageIndex);
    _bindingPage = false;
    this->RefreshItems(page->models);
  }
  bool _bindingPage = false;

  void SetAllowAllOff(bool on) {
    if (Engine::ToggleGroup* group = this->ToggleGroup()) group->SetAllowSwitchOff(on);
  }

 private:
  void ShowButtons(bool shown) {
    for (Engine::Button* button : {_undoButton.get(), _undoAllButton.get(), _saveButton.get(), this->CloseButton()})
      if (button) button->gameObject()->SetActive(shown);
  }

  Engine::EventHandle undoListener_ = 0, undoAllListener_ = 0, saveListener_ = 0;
};

}  // namespace Plimora
