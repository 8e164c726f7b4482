// BottomItemSelecter: a bar of tab toggles raising the selected tab's index when the selection
// changes and the clicked tab's index when a tab is clicked. A selection made while the bar is
// hidden is remembered and applied, without an event, when the bar is next shown. Owned by its
// GameObject; the toggles are scene objects it references. Main thread only.
//
//   bar->onSelectChanged.Add([this](int tab) { ShowTab(tab); });
//   bar->Select(2);
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Plimora::UI {

class BottomItemSelecter : public Engine::Behaviour {
 public:
  // Parts set on the template.
  Engine::Ref<Engine::ToggleGroup> toggleGroup;
  std::vector<Engine::Ref<Engine::Toggle>> toggles;

  Engine::Event<int> onSelectChanged;
  Engine::Event<int> onToggleClicked;

  BottomItemSelecter() = default;
  // Settings and events; the copy attaches its own toggle listeners when enabled.
  BottomItemSelecter(const BottomItemSelecter& other)
      : Engine::Behaviour(other),
        toggleGroup(other.toggleGroup),
        toggles(other.toggles),
        onSelectChanged(other.onSelectChanged),
        onToggleClicked(other.onToggleClicked),
        selectedIndex(other.selectedIndex) {}

  int SelectedIndex() const { return selectedIndex; }
  // The tab at that index, or null.
  Engine::Toggle* Item(int index) const;
  void Select(int index);
  // For the tabs to call when clicked: raises onToggleClicked with the tab's index, then hides the bar.
  void OnToggleClicked(Engine::Toggle* toggle);
  void OnCloseButtonClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int IndexOf(const Engine::Toggle* toggle) const;
  void OnToggleValueChanged();
  Engine::Routine ApplyRememberedSelection();

  int selectedIndex = -1;
  std::vector<std::pair<Engine::Ref<Engine::Toggle>, Engine::EventHandle>> listeners_;
};

}  // namespace Plimora::UI
