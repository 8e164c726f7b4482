/*
 * A change of any toggle leads to OnToggleValueChanged, which works out afresh which tab is on and
 * raises onSelectChanged only if that differs from selectedIndex. Select on a hidden bar writes
 * selectedIndex directly, so when the coroutine started by OnEnable switches the tab on, the index
 * already matches and no event follows.
 */
#include "plimora/ui/BottomItemSelecter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

namespace Plimora::UI {

Engine::Toggle* BottomItemSelecter::Item(int index) const {
  if (index < 0 || index >= static_cast<int>(toggles.size())) return nullptr;
  return toggles[index].get();
}

void BottomItemSelecter::Select(int index) {
  Engine::Toggle* toggle = Item(index);
  if (!toggle) return;
  if (gameObject()->activeInHierarchy()) {
    toggle->SetIsOn(true);
  } else {
    selectedIndex = index;
  }
}

void BottomItemSelecter::OnToggleClicked(Engine::Toggle* toggle) {
  // Listeners run while the bar is still active; a toggle outside the list is reported as -1.
  onToggleClicked.Invoke(IndexOf(toggle));
  gameObject()->SetActive(false);
}

void BottomItemSelecter::OnCloseButtonClicked() { gameObject()->SetActive(false); }

void BottomItemSelecter::OnEnable() {
  for (const Engine::Ref<Engine::Toggle>& toggle : toggles)
    if (toggle)
      listeners_.emplace_back(toggle, toggle->onValueChanged.AddListener([this](bool) { OnToggleValueChanged(); }));
  StartCoroutine(ApplyRememberedSelection());
}

void BottomItemSelecter::OnDisable() {
  for (auto& [toggle, handle] : listeners_)
    if (toggle) toggle->onValueChanged.RemoveListener(handle);
  listeners_.clear();
}

int BottomItemSelecter::IndexOf(const Engine::Toggle* toggle) const {
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (toggle && toggles[i].get() == toggle) return static_cast<int>(i);
  return -1;
}

void BottomItemSelecter::OnToggleValueChanged() {
  int index = -1;
  if (toggleGroup) {
    index = IndexOf(toggleGroup->GetFirstActiveToggle());
  } else {
    for (std::size_t i = 0; i < toggles.size() && index < 0; ++i)
      if (toggles[i] && toggles[i]->isOn()) index = static_cast<int>(i);
  }
  // Going from tab 1 to tab 3 changes two toggles and leads here twice; one of the calls finds the
  // index already stored and stays silent.
  if (index == selectedIndex) return;
  selectedIndex = index;
  onSelectChanged.Invoke(index);
}

Engine::Routine BottomItemSelecter::ApplyRememberedSelection() {
  // After the late updates, once the tabs and their group have settled in.
  co_await Engine::WaitForEndOfFrame();
  if (Engine::Toggle* toggle = Item(selectedIndex)) toggle->SetIsOn(true);
}

}  // namespace Plimora::UI
