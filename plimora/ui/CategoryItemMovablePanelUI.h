// CategoryItemMovablePanelUI<TUIItem, TModel>: the toggle list panel with a category bar on a side
// panel that slides open and closed, and a page controller: derived panels fill the cells in
// OnChangedCategory and OnPageChanged. It starts with no category selected. Owned by its
// GameObject; the category toggles and the side panel are scene objects it references. Main
// thread only.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/ui/PageControllerData.h"
#include "plimora/ui/ToggleItemPanelUI.h"

namespace Plimora::UI {

template <class TUIItem, class TModel = ImageItemData>
class CategoryItemMovablePanelUI : public ToggleItemPanelUI<TUIItem, TModel> {
 public:
  // Closed, the side panel keeps this much of itself in view.
  static constexpr float kClosedVisibleWidth = 88;

  // Parts set on the template.
  Engine::Ref<Engine::Transform> _categorysRoot;
  Engine::Ref<Engine::RectTransform> _movablePanel;
  Engine::Ref<Engine::Button> _panelOpenButton;
  Engine::Ref<Engine::Button> _panelCloseButton;
  Engine::Ref<Engine::ToggleGroup> _categoryToggleGroup;
  Plimora::UI::PageControllerData _pageControllerData;

  Plimora::UI::PageControllerData& PageControllerData() { return _pageControllerData; }
  int SelectedCategoryIndex() const { return _selectedCategoryIndex; }
  bool IsPanelOpened() const { return _isPanelOpened; }
  // The category tabs in index order, once Init has collected them.
  std::vector<Engine::Toggle*> CategoryToggles() const {
    std::vector<Engine::Toggle*> out;
    if (_categorytoggles)
      for (const Engine::Ref<Engine::Toggle>& toggle : *_categorytoggles)
        if (toggle) out.push_back(toggle.get());
    return out;
  }

  void SetAllCategorysInteractable(bool on) {
    for (Engine::Toggle* toggle : CategoryToggles()) toggle->SetInteractable(on);
  }
  void SetAllCategorysEnable(bool on) {
    for (Engine::Toggle* toggle : CategoryToggles()) toggle->SetEnabled(on);
  }
  // Switches that category on (with its change event); an index beyond the toggles does nothing.
  void SetCategoty(int index) {
    if (!_categorytoggles || index < 0 || index >= static_cast<int>(_categorytoggles->size())) return;
    if (Engine::Toggle* toggle = (*_categorytoggles)[index].get()) toggle->SetIsOn(true);
  }
  void UnselectAllCategory() {
    for (Engine::Toggle* toggle : CategoryToggles()) toggle->SetIsOnWithoutNotify(false);
  }
  virtual void OnOpenPanel() { MovePanel(true); }
  virtual void OnClosePanel() { MovePanel(false); }

 protected:
  CategoryItemMovablePanelUI() = default;
  // Settings only: the copy finds its own category toggles and binds its own listeners.
  CategoryItemMovablePanelUI(const CategoryItemMovablePanelUI& other)
      : ToggleItemPanelUI<TUIItem, TModel>(other),
        _categorysRoot(other._categorysRoot),
        _movablePanel(other._movablePanel),
        _panelOpenButton(other._panelOpenButton),
        _panelCloseButton(other._panelCloseButton),
        _categoryToggleGroup(other._categoryToggleGroup),
        _pageControllerData(other._pageControllerData) {}

  virtual void OnChangedCategory(int /*index*/) {}
  virtual void OnPageChanged(int /*page*/) {}

  void Init() override {
    if (!_categorytoggles && _categoryToggleGroup) {
      _categorytoggles.emplace();
      for (Engine::Toggle* toggle :
           _categoryToggleGroup->gameObject()->template GetComponentsInChildren<Engine::Toggle>(true)) {
        toggle->SetGroup(_categoryToggleGroup.get());
        _categoryToggleGroup->RegisterToggle(toggle);
        _categorytoggles->emplace_back(toggle);
      }
    }
    ToggleItemPanelUI<TUIItem, TModel>::Init();
  }
  void BindEvent() override {
    ToggleItemPanelUI<TUIItem, TModel>::BindEvent();
    for (Engine::Toggle* toggle : CategoryToggles())
      categoryListeners_.emplace_back(
          toggle, toggle->onValueChanged.AddListener([this](bool on) { OnCategoryToggleValueChanged(on); }));
    if (_panelOpenButton) openListener_ = _panelOpenButton->onClick.AddListener([this] { OnOpenPanel(); });
    if (_panelCloseButton) closeSideListener_ = _panelCloseButton->onClick.AddListener([this] { OnClosePanel(); });
    if (PageController* pages = _pageControllerData.Controller()) {
      pageController_ = pages;
      pageListener_ = pages->OnPageChanged().Add([this](int page) { OnPageChanged(page); });
    }
  }
  void UnbindEvent() override {
    for (auto& [toggle, handle] : categoryListeners_)
      if (toggle) toggle->onValueChanged.RemoveListener(handle);
    categoryListeners_.clear();
    if (_panelOpenButton) _panelOpenButton->onClick.RemoveListener(openListener_);
    if (_panelCloseButton) _panelCloseButton->onClick.RemoveListener(closeSideListener_);
    if (pageController_) pageController_->OnPageChanged().Remove(pageListener_);
    pageController_ = nullptr;
    ToggleItemPanelUI<TUIItem, TModel>::UnbindEvent();
  }
  void OnCloseButtonClicked() override {
    UnselectAllCategory();
    ToggleItemPanelUI<TUIItem, TModel>::OnCloseButtonClicked();
  }

 private:
  void OnCategoryToggleValueChanged(bool on) {
    const std::vector<Engine::Toggle*> toggles = CategoryToggles();
    auto first = std::find_if(toggles.begin(), toggles.end(), [](Engine::Toggle* t) { return t->isOn(); });
    if (first == toggles.end()) {
      OnClosePanel();
      _selectedCategoryIndex = -1;
      return;
    }
    if (!on) return;
    if (this->_itemsRoot)
      if (auto* scroll = this->_itemsRoot->template GetComponentInParent<Engine::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1);
    _selectedCategoryIndex = static_cast<int>(first - toggles.begin());
    OnChangedCategory(_selectedCategoryIndex);
  }

  void MovePanel(bool open) {
    _isPanelOpened = open;
    if (_movablePanel)
      _movablePanel->SetAnchoredPosition({open ? -_movablePanel->rect().width : -kClosedVisibleWidth, 0});
    if (_panelOpenButton) _panelOpenButton->gameObject()->SetActive(!open);
    if (_panelCloseButton) _panelCloseButton->gameObject()->SetActive(open);
  }

  bool _isPanelOpened = false;
  std::optional<std::vector<Engine::Ref<Engine::Toggle>>> _categorytoggles;
  int _selectedCategoryIndex = -1;
  std::vector<std::pair<Engine::Ref<Engine::Toggle>, Engine::EventHandle>> categoryListeners_;
  Engine::EventHandle openListener_ = 0, closeSideListener_ = 0, pageListener_ = 0;
  Engine::Ref<PageController> pageController_;
};

}  // namespace Plimora::UI
