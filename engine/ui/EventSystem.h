// EventSystem: routes the pointer and keys to the UI. Each frame start (after the input state) it
// updates the selected object, raycasts every touch (or, with no touch, the mouse) and sends pointer
// down, up, click, drag, scroll, enter and exit to the handlers found up the parent chain of the
// topmost hit (a UI graphic, else the collider a PhysicsRaycaster finds), then sends Submit (Return) to the selection. It keeps the current selection and each
// pointer's state. One per process (not a scene object): `current()` always exists.
// Main thread only.
//
//   if (Engine::EventSystem::current()->IsPointerOverGameObject(touch.fingerId)) return;   // on UI
//   Engine::EventSystem::current()->SetSelectedGameObject(nullptr);                          // clear
#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class GameObject;

class EventSystem {
 public:
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old selection, then selects the new one (null clears). A change asked for while
  // a selection is being made is refused with an error.
  void SetSelectedGameObject(GameObject* selected);
  bool alreadySelecting() const { return selecting_; }

  // Whether that pointer (a finger id, or -1 for the mouse) is over a UI element this frame (a 3D
  // object under it does not count: callers ask so as to leave the world alone under the UI).
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The state kept for a pointer that is down or, for the mouse, present; null otherwise.
  const PointerEventData* GetPointerData(int pointerId) const;
  // The UI graphics under the pointer, topmost first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

  // How far (pixels) a press must move before it becomes a drag.
  int pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }
  bool sendNavigationEvents() const { return sendNavigationEvents_; }
  void SetSendNavigationEvents(bool on) { sendNavigationEvents_ = on; }

  // The frame's work (a FrameStart hook) and the test reset.
  void Process();
  void Reset();

 private:
  friend class PointerInputModule;
  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  int pixelDragThreshold_ = 10;
  bool sendNavigationEvents_ = true;
};

}  // namespace Engine
