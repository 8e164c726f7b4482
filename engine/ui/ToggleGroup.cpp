/*
 * Holds the toggles that have joined and makes them act as one choice. Toggle::Set calls
 * NotifyToggleOn, which calls Set on the others in turn; that ends because switching off notifies
 * the group again only when none is left on. toggles_ and indexOf_ must agree: each registered key
 * maps to its place in the list.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // The key maps to the place the next line fills; a toggle already registered changes nothing.
  if (!toggle || !indexOf_.try_emplace(Key(toggle->Id()), toggles_.size()).second) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  if (!toggle) return;
  const auto found = indexOf_.find(Key(toggle->Id()));
  if (found == indexOf_.end()) return;
  // Emptying the place instead of erasing it keeps the other indices valid.
  toggles_[found->second] = nullptr;
  indexOf_.erase(found);
  // With 4 places, the third hole triggers the sweep: 3 * 2 > 4.
  if (++holes_ * 2 > toggles_.size()) SweepHoles();
}

// Destroyed toggles go with the holes.
void ToggleGroup::SweepHoles() {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  // Compacting moved the survivors, so their old indices are void.
  indexOf_.clear();
  for (std::size_t i = 0; i < toggles_.size(); ++i) indexOf_.emplace(Key(toggles_[i].Id()), i);
  holes_ = 0;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (Toggle* p = t.get()) out.push_back(p);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Works on a copied list, so a listener that makes a toggle join or leave does not disturb the
  // loop.
  for (Toggle* t : toggles()) {
    if (t == toggle) continue;
    if (notify) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool old = allowSwitchOff_;
  // Otherwise Set would turn the last toggle back on.
  allowSwitchOff_ = true;
  for (Toggle* t : toggles()) {
    if (notify) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  const auto all = toggles();
  if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty()) {
    all.front()->SetIsOn(true);
    NotifyToggleOn(all.front());
  }
  const auto active = ActiveToggles();
  // The earliest registered toggle that is on stays on, which lets the later ones go off.
  for (std::size_t i = 1; i < active.size(); ++i) active[i]->SetIsOn(false);
}

}  // namespace Engine
