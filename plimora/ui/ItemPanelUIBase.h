// ItemPanelUIBase<TUIItem, TModel>: the list panel: turns a list of models into cells made from the
// concrete panel's cell template under the items root, cell i showing model i; a new list reuses the
// cells in place, appends what is missing and destroys the surplus. ItemPanelUIBase<TUIItem> lists
// the standard model. A managed panel owned by its GameObject; it owns its cells (scene objects
// under the items root) and shares the models with whoever built the list. Main thread only.
//
//   class RoomPanel : public Plimora::UI::ItemPanelUIBase<RoomCell, RoomData> {
//     RoomCell* UIItemBlueprintComponent() override { return roomCellTemplate.get(); }
//   };
//   panel->RefreshItems(std::span(rooms).subspan(page * 20, 20));   // one page of a long list
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/ui/ImageItemUIBase.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora::UI {

template <class TUIItem, class TModel = ImageItemData>
  requires std::derived_from<TModel, ImageItemData> && std::derived_from<TUIItem, ImageItemUIBase<TModel>>
class ItemPanelUIBase : public PlimoraUIPanelBase {
 public:
  using ModelPtr = std::shared_ptr<TModel>;

  // Parts set on the template; the close button is optional.
  Engine::Ref<Engine::Transform> _itemsRoot;
  Engine::Ref<Engine::Button> _closeButton;
  Engine::Button* CloseButton() const { return _closeButton.get(); }

  // The cells, in display order.
  std::vector<TUIItem*> Items() const {
    std::vector<TUIItem*> out;
    out.reserve(items.size());
    for (const Engine::Ref<TUIItem>& cell : items) out.push_back(cell.get());
    return out;
  }

  // Null models add nothing; the cell made, or null.
  TUIItem* AddItem(const ModelPtr& model);
  void AddItems(std::span<const ModelPtr> models) {
    for (const ModelPtr& model : models) AddItem(model);
  }
  // Cell i shows model i; cells are never reordered nor matched by id. Binding a page of a long
  // list touches only that page's cells.
  void RefreshItems(std::span<const ModelPtr> models);
  void RemoveItem(TUIItem* cell);
  void RemoveAllItems(const std::function<bool(TUIItem*)>& condition);
  void ClearItems();
  // The cells bound to that very model object (an equal model is not enough).
  std::vector<TUIItem*> GetUIItemsFromModel(const TModel* model) const;

 protected:
  ItemPanelUIBase() = default;
  ItemPanelUIBase(const ItemPanelUIBase& other)
      : PlimoraUIPanelBase(other), _itemsRoot(other._itemsRoot), _closeButton(other._closeButton) {}

  // The cell template; null makes AddItem refuse with an error.
  virtual TUIItem* UIItemBlueprintComponent() = 0;
  virtual void OnCreateUIItem(TUIItem* /*cell*/) {}
  virtual void OnDestroyedUIItem(TUIItem* /*cell*/) {}
  virtual void OnAssignedUIItem(TUIItem* /*cell*/) {}
  void Awake() override {
    ClearItems();
    CachedAssetDictionary::Clear(ImageItemUIShared::CacheKey(this));
    Init();
  }
  void OnEnable() override { BindEvent(); }
  void OnDisable() override { UnbindEvent(); }
  virtual void Init() {}
  virtual void BindEvent() {
    if (_closeButton) closeListener_ = _closeButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
  }
  virtual void UnbindEvent() {
    if (_closeButton && closeListener_) _closeButton->onClick.RemoveListener(closeListener_);
    closeListener_ = 0;
  }
  virtual void OnCloseButtonClicked() {
    ClearItems();
    CachedAssetDictionary::Clear(ImageItemUIShared::CacheKey(this));
    CloseUI();
  }

  std::vector<Engine::Ref<TUIItem>> items;
  Engine::Ref<TUIItem> UIItemBlueprintComponentCache;

 private:
  void DestroyCell(TUIItem* cell) {
    if (!cell) return;
    Engine::Destroy(cell->gameObject());
    OnDestroyedUIItem(cell);
  }

  Engine::EventHandle closeListener_ = 0;
};

// ---- implementation ---------------------------------------------------------------------------

template <class TUIItem, class TModel>
  requires std::derived_from<TModel, ImageItemData> && std::derived_from<TUIItem, ImageItemUIBase<TModel>>
TUIItem* ItemPanelUIBase<TUIItem, TModel>::AddItem(const ModelPtr& model) {
  if (!model) return nullptr;
  if (!UIItemBlueprintComponentCache) {
    TUIItem* blueprint = UIItemBlueprintComponent();
    if (!blueprint) {
      Engine::Debug::LogError("아이템 UI를 생성할 수 없습니다. UIItemBlueprint가 설정되어야 합니다.");
      return nullptr;
    }
    UIItemBlueprintComponentCache = blueprint;
  }
  TUIItem* cell = Engine::Instantiate(UIItemBlueprintComponentCache.get(), _itemsRoot.get(), false);
  if (!cell) {
    Engine::Debug::LogError("새로운 아이템UI 생성에 실패했습니다.");
    return nullptr;
  }
  cell->Init(this);
  items.emplace_back(cell);
  OnCreateUIItem(cell);
  cell->AssignModel(model);
  OnAssignedUIItem(cell);
  return cell;
}

template <class TUIItem, class TModel>
  requires std::derived_from<TModel, ImageItemData> && std::derived_from<TUIItem, ImageItemUIBase<TModel>>
void ItemPanelUIBase<TUIItem, TModel>::RefreshItems(std::span<const ModelPtr> models) {
  while (items.size() > models.size()) {
    TUIItem* last = items.back().get();
    items.pop_back();
    DestroyCell(last);
  }
  for (std::size_t i = 0; i < models.size(); ++i) {
    if (i < items.size() && items[i]) {
      items[i]->AssignModel(models[i]);
      OnAssignedUIItem(items[i].get());
    } else {
      AddItem(models[i]);
    }
  }
}

template <class TUIItem, class TModel>
  requires std::derived_from<TModel, ImageItemData> && std::derived_from<TUIItem, ImageItemUIBase<TModel>>
void ItemPanelUIBase<TUIItem, TModel>::RemoveItem(TUIItem* cell) {
  auto it = std::find(items.begin(), items.end(), Engine::Ref<TUIItem>(cell));
  if (!cell || it == items.end()) return;
  DestroyCell(cell);
  items.erase(it);
}

template <class TUIItem, class TModel>
  requires std::derived_from<TModel, ImageItemData> && std::derived_from<TUIItem, ImageItemUIBase<TModel>>
void ItemPanelUIBase<TUIItem, TModel>::RemoveAllItems(const std::function<bool(TUIItem*)>& condition) {
  std::vector<Engine::Ref<TUIItem>> kept;
  for (const Engine::Ref<TUIItem>& cell : items) {
    if (!cell) continue;  // already gone with its scene
    if (condition(cell.get())) {
      DestroyCell(cell.get());
    } else {
      kept.push_back(cell);
    }
  }
  items = std::move(kept);
}

template <class TUIItem, class TModel>
  requires std::derived_from<TModel, ImageItemData> && std::derived_from<TUIItem, ImageItemUIBase<TModel>>
void ItemPanelUIBase<TUIItem, TModel>::ClearItems() {
  for (const Engine::Ref<TUIItem>& cell : items) DestroyCell(cell.get());
  items.clear();
}

template <class TUIItem, class TModel>
  requires std::derived_from<TModel, ImageItemData> && std::derived_from<TUIItem, ImageItemUIBase<TModel>>
std::vector<TUIItem*> ItemPanelUIBase<TUIItem, TModel>::GetUIItemsFromModel(const TModel* model) const {
  std::vector<TUIItem*> out;
  for (const Engine::Ref<TUIItem>& cell : items)
    if (cell && model && cell->Model().get() == model) out.push_back(cell.get());
  return out;
}

}  // namespace Plimora::UI
