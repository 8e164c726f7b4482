// UIRegistry: the UI facility's global state: the enabled canvases, layout groups and physics raycasters, the layouts
// marked for rebuild, and the frame hooks that refresh canvases, rebuild layouts and dispatch the
// pointer. Made, with its hooks, on first use; cleared when tests reset the engine.
// Facility-internal; main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Canvas;
class LayoutGroup;
class PhysicsRaycaster;
class RectTransform;

class UIRegistry {
 public:
  static UIRegistry& Get();

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  void AddLayoutGroup(LayoutGroup* group);
  void RemoveLayoutGroup(LayoutGroup* group);

  void AddRaycaster(PhysicsRaycaster* raycaster);
  void RemoveRaycaster(PhysicsRaycaster* raycaster);
  const std::vector<PhysicsRaycaster*>& raycasters() const { return raycasters_; }

  std::vector<Ref<RectTransform>>& pendingLayouts() { return pending_; }
  bool rebuilding = false;
  unsigned rebuildSerial = 0;  // counts layout rebuilds

 private:
  void UpdateRootCanvases();
  void FrameStart();
  void AfterUpdate();
  void CheckLayoutGroups();
  void Clear();

  std::vector<Canvas*> canvases_;
  std::vector<LayoutGroup*> groups_;
  std::vector<PhysicsRaycaster*> raycasters_;
  std::vector<Ref<RectTransform>> pending_;
};

}  // namespace Engine
