/*
 * Keeps the overlay's two lists of sub-panels: fixed ones gathered once on waking, and dynamic
 * ones held by template path. Lookups and refreshes go through uilist, which joins both and drops
 * destroyed panels. A scene unload destroys and forgets the dynamic ones, while the fixed list
 * stays.
 */
#include "plimora/ui/ScreenUIManager.h"

#include <algorithm>

#include "engine/core/SceneManager.h"

namespace Plimora::UI {

void ScreenUIManager::Awake() {
  _staticControlPanelUIs.clear();
  // The argument true takes in inactive sub-panels too, so a hidden one is still found and
  // refreshed.
  for (ScreenUIPanelBase* panel : GetComponentsInChildren<ScreenUIPanelBase>(true))
    _staticControlPanelUIs.emplace_back(panel);
  // The handler holds a Ref, which tests false once the overlay is destroyed, instead of a bare
  // this.
  Engine::Ref<ScreenUIManager> self(this);
  _sceneUnloadedHandle = Engine::SceneManager::sceneUnloaded.Add([self](Engine::Scene) {
    if (self) self->OnSceneUnloaded();
  });
}

void ScreenUIManager::OnDestroy() {
  Engine::SceneManager::sceneUnloaded.Remove(_sceneUnloadedHandle);
  _sceneUnloadedHandle = 0;
}

std::vector<ScreenUIPanelBase*> ScreenUIManager::uilist() const {
  std::vector<ScreenUIPanelBase*> out;
  for (const Engine::Ref<ScreenUIPanelBase>& panel : _staticControlPanelUIs)
    if (panel) out.push_back(panel.get());
  for (const auto& [path, panel] : _dynamicControlPanelUIs)
    if (panel) out.push_back(panel.get());
  return out;
}

ScreenUIPanelBase* ScreenUIManager::GetUIPanel(std::string_view name) const {
  ScreenUIPanelBase* found = nullptr;
  for (ScreenUIPanelBase* panel : uilist()) {
    if (panel->gameObject()->name() != name) continue;
    // The search goes on after a match only to notice a second one; the first stays the result.
    Engine::Debug::Assert(!found, "ScreenUIManager: two sub-panels are named " + std::string(name));
    if (!found) found = panel;
  }
  return found;
}

void ScreenUIManager::RefreshButtonPosition() {
  for (ScreenUIPanelBase* panel : uilist()) panel->RefreshButtonPosition();
}

std::vector<ScreenUIManager::DynamicEntry>::iterator ScreenUIManager::FindDynamic(std::string_view path) {
  auto it = std::find_if(_dynamicControlPanelUIs.begin(), _dynamicControlPanelUIs.end(),
                         [path](const DynamicEntry& entry) { return entry.first == path; });
  // A sub-panel destroyed behind the overlay's back is forgotten, so the path loads anew.
  if (it != _dynamicControlPanelUIs.end() && !it->second) {
    _dynamicControlPanelUIs.erase(it);
    return _dynamicControlPanelUIs.end();
  }
  return it;
}

void ScreenUIManager::RemoveDynamic(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    // Each path is looked up afresh, because an erase invalidates iterators into the vector.
    auto it = std::find_if(_dynamicControlPanelUIs.begin(), _dynamicControlPanelUIs.end(),
                           [&path](const DynamicEntry& entry) { return entry.first == path; });
    if (it == _dynamicControlPanelUIs.end()) continue;
    if (it->second) Engine::Destroy(it->second->gameObject());
    // The entry goes at once, so uilist no longer shows the panel even while its object awaits
    // destruction.
    _dynamicControlPanelUIs.erase(it);
  }
}

void ScreenUIManager::OnSceneUnloaded() {
  for (const auto& [path, panel] : _dynamicControlPanelUIs)
    if (panel) Engine::Destroy(panel->gameObject());
  _dynamicControlPanelUIs.clear();
}

}  // namespace Plimora::UI
