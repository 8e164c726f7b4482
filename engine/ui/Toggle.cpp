/*
 * Changes a toggle's value and keeps its membership of a group in step. Clicks, Submit and the
 * setters all end in Set, which lets the group switch others off or refuse the change before the
 * event is raised.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  const bool before = isOn_;
  // Stored before the group is asked: the toggles it switches off then find this one on and may go
  // off.
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    // The group keeps its last toggle on unless it may be empty.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      // A refused switch-off restores the value, so it equals before and no event follows.
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
  if (IsActive() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::Register(ToggleGroup* group, bool notifyGroup) {
  if (ToggleGroup* old = group_.get(); old && old != group) old->UnregisterToggle(this);
  if (group && IsActive()) group->RegisterToggle(this);
  if (group && notifyGroup && isOn_ && IsActive()) group->NotifyToggleOn(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  // Must come before the assignment, since Register leaves the old group through group_.
  Register(group, true);
  group_ = group;
}

void Toggle::OnEnable() { Register(group_.get(), false); }

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

}  // namespace Engine
