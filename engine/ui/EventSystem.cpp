/*
 * Each frame the selected object gets its update first, then the pointers are processed, then
 * Return may submit. The selection and the map of pointer states last between frames;
 * PointerInputModule, a friend, works on this object.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UIRegistry.h"

namespace Engine {

EventSystem* EventSystem::current() {
  static EventSystem system;
  UIRegistry::Get();  // the frame hooks that drive it
  return &system;
}

GameObject* BaseEventData::selectedObject() const { return EventSystem::current()->currentSelectedGameObject(); }

// The flag covers both callbacks, so a handler that selects something else from inside OnDeselect
// or OnSelect is refused instead of recursing. The selection changes between the two calls:
// OnDeselect still sees the old object as current, OnSelect the new one.
void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (selecting_) {
    Debug::LogError("EventSystem: a selection was asked for while one is being made");
    return;
  }
  if (selected == selected_.get()) return;
  selecting_ = true;
  BaseEventData data;
  ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
  selected_ = selected;
  ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerData(pointerId);
  return data && data->pointerEnter && data->pointerCurrentRaycast.isUI();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  UIRaycaster::RaycastAll(data.position, results);
}

void EventSystem::Process() {
  // A selected object that uses its update event keeps Return for itself; pointers are processed
  // all the same.
  bool used = false;
  if (GameObject* selected = selected_.get()) {
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    used = data.used();
  }
  PointerInputModule module(*this);
  if (!module.ProcessTouches() && Input::mousePresent()) module.ProcessMouse();
  if (!sendNavigationEvents_ || used) return;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    BaseEventData data;
    // Read again here, because the pointer step may have moved or cleared the selection; with
    // none, nothing is sent.
    ExecuteEvents::Execute<ISubmitHandler>(selected_.get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
  }
}

// Also puts the drag threshold back to 10 and navigation events back on.
void EventSystem::Reset() { *this = EventSystem(); }

}  // namespace Engine
