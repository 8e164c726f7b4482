// PointerInputModule: one frame of pointer routing for the EventSystem: turns the touches (or the
// mouse) of engine/input into press, release, move, drag and scroll events on the UI.
// Facility-internal; made by EventSystem::Process for the frame; main thread only.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

class EventSystem;

class PointerInputModule {
 public:
  explicit PointerInputModule(EventSystem& system) : system_(system) {}

  // False when no finger is down (the mouse may then act).
  bool ProcessTouches();
  void ProcessMouse();

 private:
  void Raycast(PointerEventData& data);
  void ProcessPress(PointerEventData& data);
  void ProcessRelease(PointerEventData& data, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void ProcessScroll(PointerEventData& data);
  void DeselectIfSelectionChanged(GameObject* currentOverGo);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void MouseButton(int pointerId, int button, PointerEventData::InputButton which, const PointerEventData& left);

  EventSystem& system_;
};

}  // namespace Engine
