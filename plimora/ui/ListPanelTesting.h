// ListPanelTesting: list panels, cells and their templates as the list tests and the list
// benchmark build them: cell templates (icon, label, toggle or button) kept under an inactive
// holder, and panels over them that record their hooks. Tests and benchmarks only; main thread.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/ui/ButtonItemPanelUI.h"
#include "plimora/ui/CategoryItemMovablePanelUI.h"
#include "plimora/ui/ImageButtonUI.h"
#include "plimora/ui/ItemPanelUIBase.h"
#include "plimora/ui/ToggleItemPanelUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora::UI::Testing {

using Model = std::shared_ptr<ImageItemData>;

inline std::vector<Model> Models(int count, int firstId = 1, const std::string& prefix = "Item") {
  std::vector<Model> out;
  for (int i = 0; i < count; ++i)
    out.push_back(std::make_shared<ImageItemData>(firstId + i, prefix + std::to_string(firstId + i), "",
                                                  "label " + std::to_string(firstId + i)));
  return out;
}

// A cell template of type TCell (a background, icon and label children; a toggle or a button on the root when the
// cell has one), under an inactive holder so that it never runs itself.
template <class TCell>
TCell* MakeCellTemplate(Engine::Transform* parent) {
  Engine::GameObject* holder = Engine::GameObject::Create("CellTemplates", parent);
  holder->SetActive(false);
  Engine::GameObject* root = Engine::GameObject::Create("Cell", holder->transform());
  UIBuild::Place(*root, {160, 160});
  UIBuild::Fill(*root, Engine::Color::white());  // what takes the touch
  auto* icon = UIBuild::Child("Icon", root->transform(), {120, 120})->gameObject()->AddComponent<Engine::Image>();
  auto* label = UIBuild::MakeLabel("Label", root->transform(), "", {160, 40});
  TCell* cell = root->AddComponent<TCell>();
  cell->icon = icon;
  cell->label = label;
  if constexpr (requires { cell->toggle; }) cell->toggle = root->AddComponent<Engine::Toggle>();
  if constexpr (requires { cell->button; }) cell->button = root->AddComponent<Engine::Button>();
  return cell;
}

// What a list panel's hooks saw, in order.
struct HookLog {
  std::vector<std::string> created, destroyed, assigned;
  std::vector<std::pair<std::string, bool>> toggled;
  std::vector<std::string> clicked;
  std::vector<int> categories, pages;
  void Clear() { *this = HookLog(); }
};

// Generic over the panel base: keeps the cell template and records the hooks by model name.
template <class Base, class TCell>
class RecordingPanel : public Base {
 public:
  Engine::Ref<TCell> cellTemplate;
  HookLog log;

  using Cell = TCell;

  RecordingPanel() = default;
  RecordingPanel(const RecordingPanel& other) = default;

  using Base::items;
  // The model names the cells show, in order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (TCell* cell : this->Items()) out.push_back(cell && cell->Model() ? cell->Model()->name : "?");
    return out;
  }

 protected:
  static std::string NameOf(TCell* cell) { return cell && cell->Model() ? cell->Model()->name : "?"; }
  TCell* UIItemBlueprintComponent() override { return cellTemplate.get(); }
  void OnCreateUIItem(TCell* cell) override {
    Base::OnCreateUIItem(cell);
    log.created.push_back(cell->gameObject()->name());
  }
  void OnDestroyedUIItem(TCell* cell) override { log.destroyed.push_back(NameOf(cell)); }
  void OnAssignedUIItem(TCell* cell) override { log.assigned.push_back(NameOf(cell)); }
};

using IconCell = ImageItemUIBase<>;
using ToggleCell = ImageToggleUI<>;
using ButtonCell = ImageButtonUI<>;

class IconListPanel : public RecordingPanel<ItemPanelUIBase<IconCell>, IconCell> {
 public:
  IconListPanel() = default;
  IconListPanel(const IconListPanel& other) = default;
};

class ToggleListPanel : public RecordingPanel<ToggleItemPanelUI<ToggleCell>, ToggleCell> {
 public:
  ToggleListPanel() = default;
  ToggleListPanel(const ToggleListPanel& other) = default;
  void SetAssignToGroup(bool on) { assignItemsToToggleGroup = on; }

 protected:
  void OnToggleItemValueChanged(ToggleCell* cell, bool on) override { log.toggled.emplace_back(NameOf(cell), on); }
};

class ButtonListPanel : public RecordingPanel<ButtonItemPanelUI<ButtonCell>, ButtonCell> {
 public:
  ButtonListPanel() = default;
  ButtonListPanel(const ButtonListPanel& other) = default;

 protected:
  void OnButtonItemClicked(ButtonCell* cell) override { log.clicked.push_back(NameOf(cell)); }
};

// A category panel that pages a long model list: each page change binds that page's models only.
class PagedCategoryPanel : public RecordingPanel<CategoryItemMovablePanelUI<ToggleCell>, ToggleCell> {
 public:
  PagedCategoryPanel() = default;
  PagedCategoryPanel(const PagedCategoryPanel& other) = default;

  // Binds the list: page counts from its length, then the first page.
  void Bind(std::vector<Model> models) {
    models_ = std::move(models);
    _pageControllerData.SetMaxItemCount(static_cast<int>(models_.size()));
    if (_pageControllerData.Controller() && _pageControllerData.Controller()->CurrentPage() != 0) {
      _pageControllerData.SetCurrentPage(0);
    } else {
      ShowPage(0);
    }
  }

 protected:
  void OnChangedCategory(int index) override { log.categories.push_back(index); }
  void OnPageChanged(int page) override {
    log.pages.push_back(page);
    ShowPage(page);
  }

 private:
  void ShowPage(int page) {
    const std::size_t per = static_cast<std::size_t>(std::max(_pageControllerData.ItemCountPerPage(), 1));
    const std::size_t first = std::min(models_.size(), static_cast<std::size_t>(page) * per);
    RefreshItems(std::span<const Model>(models_).subspan(first, std::min(per, models_.size() - first)));
  }

  std::vector<Model> models_;
};

// A list panel object named `name` under `parent`, inactive (so that it wakes once it is opened),
// with an items root that lays the cells out in a grid, a close button and a cell template.
template <class TPanel>
TPanel* MakeListPanel(Engine::Transform* parent, const std::string& name) {
  Engine::GameObject* go = Engine::GameObject::Create(name, parent);
  UIBuild::Stretch(*go);
  go->SetActive(false);
  auto* panel = go->AddComponent<TPanel>();
  Engine::RectTransform* items = UIBuild::Child("Items", go->transform(), {1600, 800});
  auto* grid = items->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize({160, 160});
  grid->SetSpacing({10, 10});
  panel->_itemsRoot = items;
  panel->_closeButton = UIBuild::MakeButton("Close", go->transform(), "X", {100, 100}, {880, 460});
  panel->cellTemplate = MakeCellTemplate<typename TPanel::Cell>(go->transform());
  return panel;
}

}  // namespace Plimora::UI::Testing
