/*
 * Ties a toggle to selection marks and a click event. The listener bound in Awake fades the marks
 * on each notified change and raises OnClicked when switched on. Init sets the state silently and
 * snaps the marks, and needs Awake to have found the toggle and text first.
 */
#include "plimora/ui/ItemButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ToggleGroup.h"

namespace Plimora::UI {

// Copies only the template parts; Awake and Init give each copy its own toggle, text, index and
// handler.
ItemButton::ItemButton(const ItemButton& other)
    : Engine::Behaviour(other), _iconImage(other._iconImage), _selectMarks(other._selectMarks) {}

void ItemButton::Awake() {
  _itemName = GetComponentInChildren<Engine::Text>(true);
  _toggleBtn = GetComponent<Engine::Toggle>();
  if (!_toggleBtn) return;
  _toggleBtn->onValueChanged.AddListener([self = Engine::Ref<ItemButton>(this)](bool on) {
    if (!self) return;
    self->FadeMarks(on, DEFAULT_FADE_DURATION);
    if (on) self->OnClicked.Invoke(self.get());
  });
}

void ItemButton::Init(std::shared_ptr<Engine::Sprite> icon, int index, bool selected, ClickHandler onClick) {
  _index = index;
  SetIcon(std::move(icon));
  if (_toggleBtn) {
    Engine::Transform* parent = transform()->parent();
    _toggleBtn->SetGroup(parent ? parent->gameObject()->GetComponentInParent<Engine::ToggleGroup>(true) : nullptr);
  }
  // An empty handler leaves the earlier one in place.
  if (onClick) {
    OnClicked.Remove(handler_);
    handler_ = OnClicked.Add(std::move(onClick));
  }
  // Raises no change event, so the listener does not run and the marks have to be set separately
  // below.
  if (_toggleBtn) _toggleBtn->SetIsOnWithoutNotify(selected);
  SetItemName("");
  InitSelectMarksVisualState();
}

void ItemButton::SetItemName(const std::string& text) {
  if (_itemName) _itemName->SetText(text);
}

void ItemButton::SetIcon(std::shared_ptr<Engine::Sprite> icon) {
  if (!_iconImage) return;
  _iconImage->SetSprite(std::move(icon));
  _iconImage->SetEnabled(true);
}

void ItemButton::SetToggleOff() {
  if (_toggleBtn) _toggleBtn->SetIsOn(false);
}

void ItemButton::InitSelectMarksVisualState() { FadeMarks(_toggleBtn && _toggleBtn->isOn(), 0); }

void ItemButton::FadeMarks(bool on, float duration) {
  const float alpha = on ? 1.0f : 0.0f;
  for (const Engine::Ref<Engine::Image>& mark : _selectMarks) {
    if (!mark) continue;
    // A fade still running would go on writing alpha over the new value, for instance when the
    // toggle flips back within 0.1 s.
    Engine::Tween::KillTweensOf(mark.get());
    if (duration <= 0) {
      Engine::Color color = mark->color();
      color.a = alpha;
      mark->SetColor(color);
    } else {
      // Real time: the marks answer the touch even while the game's time is slowed or stopped.
      Engine::Tweens::Fade(mark.get(), alpha, duration).SetUpdate(true);
    }
  }
}

}  // namespace Plimora::UI
