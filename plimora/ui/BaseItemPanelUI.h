// BaseItemPanelUI<TEntry>: the older item picker: one toggle button (ItemButton, made from the
// "Blueprints/UI/ItemButton" template) per catalogue entry in a sliding panel, buttons reused in
// order and kept until DestroyItemObjects. TEntry is the catalogue entry (a name, an id and an
// icon; the emotion picker lists emotes). Owned by its GameObject; the buttons are scene objects
// under the items root. Main thread only.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/ItemButton.h"

namespace Plimora::UI {

template <class T>
concept IconEntry = requires(const T& entry) {
  { entry.Name } -> std::convertible_to<std::string>;
  { entry.Id } -> std::convertible_to<int>;
  { entry.Icon } -> std::convertible_to<std::shared_ptr<Engine::Sprite>>;
};

template <IconEntry TEntry>
class BaseItemPanelUI : public Engine::Behaviour {
 public:
  static constexpr const char* kItemButtonBlueprint = "Blueprints/UI/ItemButton";

  // Parts set on the template.
  Engine::Ref<Engine::GameObject> _movablePanel;
  Engine::Ref<Engine::GameObject> _itemsRoot;

  BaseItemPanelUI() = default;
  BaseItemPanelUI(const BaseItemPanelUI& other)
      : Engine::Behaviour(other), _movablePanel(other._movablePanel), _itemsRoot(other._itemsRoot) {}

  std::vector<ItemButton*> ItemButtons() const {
    std::vector<ItemButton*> out;
    for (const Engine::Ref<ItemButton>& button : _itemBtns) out.push_back(button.get());
    return out;
  }

  // One button per entry, button i for entry i; the entry with the saved id starts selected.
  // Buttons beyond a shorter list stay as they are.
  void RefreshItems(int savedId) {
    if (!_currentItems) return;
    for (std::size_t i = 0; i < _currentItems->size(); ++i) {
      const std::shared_ptr<TEntry>& entry = (*_currentItems)[i];
      ItemButton* button = i < _itemBtns.size() ? _itemBtns[i].get() : MakeButton();
      if (!button || !entry) continue;
      button->Init(entry->Icon, static_cast<int>(i), entry->Id == savedId,
                   [self = Engine::Ref<BaseItemPanelUI>(this)](ItemButton* clicked) {
                     if (self) self->OnItemClicked(clicked);
                   });
      if (!entry->Icon) button->SetItemName(entry->Name);
    }
  }
  void RedrawItems() {
    if (!_currentItems) return;
    for (std::size_t i = 0; i < _currentItems->size() && i < _itemBtns.size(); ++i)
      if (_itemBtns[i] && (*_currentItems)[i]) _itemBtns[i]->SetIcon((*_currentItems)[i]->Icon);
  }
  void DestroyItemObjects(Engine::GameObject* root) {
    if (root)
      for (Engine::Transform* child : std::vector<Engine::Transform*>(root->transform()->children()))
        Engine::Destroy(child->gameObject());
    _itemBtns.clear();
  }
  void AllToggleOff() {
    for (const Engine::Ref<ItemButton>& button : _itemBtns)
      if (button) button->SetToggleOff();
  }

  virtual void OnOpenPanel() { SetOpen(true); }
  virtual void OnClosePanel() { SetOpen(false); }
  virtual void OnHandlePanel(bool open) { SetOpen(open); }

 protected:
  void Awake() override { Init(); }
  virtual void Init() {
    if (_itemsRoot) _itemsToggleGroup = _itemsRoot->template GetComponent<Engine::ToggleGroup>();
    if (_movablePanel) _panelAnimator = _movablePanel->template GetComponent<Engine::Animator>();
    LoadDatabase();
  }
  // The derived picker fills _currentItems here.
  virtual void LoadDatabase() {}
  virtual void OnItemClicked(ItemButton* /*button*/) {}

  std::optional<std::vector<std::shared_ptr<TEntry>>> _currentItems;
  std::vector<Engine::Ref<ItemButton>> _itemBtns;
  Engine::Ref<Engine::Animator> _panelAnimator;
  Engine::Ref<Engine::ToggleGroup> _itemsToggleGroup;

 private:
  static int PanelOpen() {
    static const int id = Engine::Animator::StringToHash("open");
    return id;
  }
  ItemButton* MakeButton() {
    Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kItemButtonBlueprint, ".blueprint");
    if (!blueprint || !_itemsRoot) return nullptr;
    Engine::GameObject* made = Engine::Instantiate(blueprint, _itemsRoot->transform(), true);
    made->transform()->SetLocalScale(Engine::Vector3::one());
    ItemButton* button = made->GetComponent<ItemButton>();
    if (button) _itemBtns.emplace_back(button);
    return button;
  }
  void SetOpen(bool open) {
    if (_panelAnimator) _panelAnimator->SetBool(PanelOpen(), open);
  }
};

}  // namespace Plimora::UI
