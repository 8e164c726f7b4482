// ScreenUIManager: the in-space overlay above the world, one managed panel that features reach with
// PlimoraUIManager::RequestGetUI<ScreenUIManager>(true). It holds fixed sub-panels (part of its own
// template) and dynamic ones loaded on demand from a template path and kept by that path until they
// are removed or a scene unloads. Owned by its GameObject; it owns the dynamic sub-panels' objects.
// Main thread only.
//
//   auto* overlay = PlimoraUIManager::Instance().RequestGetUI<ScreenUIManager>(true);
//   auto* strip = overlay->GetOrAddDynamicUIPanel<ActionUI>(ActionUI::kBlueprintPath);
//   if (strip) strip->ActiveButton("Sit", sitDown);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/TypeName.h"
#include "plimora/ui/PlimoraUIPanelBase.h"
#include "plimora/ui/ScreenUIPanelBase.h"

namespace Plimora::UI {

class ScreenUIManager : public PlimoraUIPanelBase {
 public:
  static constexpr std::string_view kBlueprintExtension = ".blueprint";

  ScreenUIManager() = default;
  // A copy collects its own sub-panels when it wakes.
  ScreenUIManager(const ScreenUIManager& other) : PlimoraUIPanelBase(other) {}

  // The dynamic sub-panel of type T kept under the path, loaded and kept on the first request;
  // null when it does not load or the path holds a sub-panel of another type.
  template <class T>
  T* GetOrAddDynamicUIPanel(const std::string& blueprintPath);
  // The first sub-panel that is a T, fixed ones first.
  template <class T>
  T* GetUIPanel() const;
  // The one sub-panel whose object bears the name.
  ScreenUIPanelBase* GetUIPanel(std::string_view name) const;
  // Destroys the dynamic sub-panels of type T kept under the path, or under any path without one.
  template <class T>
  void RemoveDynamicUIPanel(std::optional<std::string> blueprintPath = std::nullopt);
  // Every sub-panel lays its buttons out again, in uilist order.
  void RefreshButtonPosition();

  // The fixed sub-panels in child order, then the dynamic ones in the order they were added.
  std::vector<ScreenUIPanelBase*> uilist() const;
  const std::vector<Engine::Ref<ScreenUIPanelBase>>& staticControlPanelUIs() const { return _staticControlPanelUIs; }
  const std::vector<std::pair<std::string, Engine::Ref<ScreenUIPanelBase>>>& dynamicControlPanelUIs() const {
    return _dynamicControlPanelUIs;
  }

  void Awake() override;
  void OnDestroy() override;

 private:
  using DynamicEntry = std::pair<std::string, Engine::Ref<ScreenUIPanelBase>>;

  std::vector<DynamicEntry>::iterator FindDynamic(std::string_view path);
  void RemoveDynamic(const std::vector<std::string>& paths);
  void OnSceneUnloaded();

  std::vector<Engine::Ref<ScreenUIPanelBase>> _staticControlPanelUIs;
  std::vector<DynamicEntry> _dynamicControlPanelUIs;
  Engine::EventHandle _sceneUnloadedHandle = 0;
};

// ---- templates -----------------------------------------------------------------------------------

template <class T>
T* ScreenUIManager::GetOrAddDynamicUIPanel(const std::string& blueprintPath) {
  auto it = FindDynamic(blueprintPath);
  if (it != _dynamicControlPanelUIs.end()) return dynamic_cast<T*>(it->second.get());
  T* blueprint = ResourceManager::Load<T>(blueprintPath, kBlueprintExtension);
  if (!blueprint) {
    Engine::Debug::LogError(TypeName<T>() + " UI를 생성할 수 없습니다. :" + blueprintPath);
    return nullptr;
  }
  T* panel = Engine::Instantiate(blueprint->gameObject(), transform(), false)->template GetComponent<T>();
  _dynamicControlPanelUIs.emplace_back(blueprintPath, panel);
  return panel;
}

template <class T>
T* ScreenUIManager::GetUIPanel() const {
  for (ScreenUIPanelBase* panel : uilist())
    if (auto* found = dynamic_cast<T*>(panel)) return found;
  return nullptr;
}

template <class T>
void ScreenUIManager::RemoveDynamicUIPanel(std::optional<std::string> blueprintPath) {
  const bool anyPath = !blueprintPath || blueprintPath->empty();
  std::vector<std::string> paths;
  for (const auto& [path, panel] : _dynamicControlPanelUIs)
    if (dynamic_cast<T*>(panel.get()) && (anyPath || path == *blueprintPath)) paths.push_back(path);
  RemoveDynamic(paths);
}

}  // namespace Plimora::UI
