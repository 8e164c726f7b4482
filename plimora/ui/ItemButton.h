// ItemButton: one entry of an item picker: its icon (or its name when it has none), a toggle in
// the picker's toggle group, and selection marks that fade in and out with the toggle. Switched
// on, it raises OnClicked once with itself. Owned by its GameObject (under the picker's items
// root); main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Plimora::UI {

class ItemButton : public Engine::Behaviour {
 public:
  static constexpr float DEFAULT_FADE_DURATION = 0.1f;
  using ClickHandler = std::function<void(ItemButton*)>;

  // Parts set on the template.
  Engine::Ref<Engine::Image> _iconImage;
  std::vector<Engine::Ref<Engine::Image>> _selectMarks;

  Engine::Event<ItemButton*> OnClicked;

  ItemButton() = default;
  ItemButton(const ItemButton& other);

  int Index() const { return _index; }
  Engine::Toggle* ToggleButton() const { return _toggleBtn.get(); }
  Engine::Text* ItemName() const { return _itemName.get(); }

  // A handler replaces the one of an earlier Init; the selected flag is set without events.
  virtual void Init(std::shared_ptr<Engine::Sprite> icon, int index, bool selected, ClickHandler onClick);
  void SetItemName(const std::string& text);
  void SetIcon(std::shared_ptr<Engine::Sprite> icon);
  // Off, with change events.
  void SetToggleOff();
  // The marks at once as the toggle says.
  void InitSelectMarksVisualState();

 protected:
  void Awake() override;
  void OnEnable() override { InitSelectMarksVisualState(); }

 private:
  void FadeMarks(bool on, float duration);

  Engine::Ref<Engine::Toggle> _toggleBtn;
  Engine::Ref<Engine::Text> _itemName;
  int _index = 0;
  Engine::EventHandle handler_ = 0;
};

}  // namespace Plimora::UI
