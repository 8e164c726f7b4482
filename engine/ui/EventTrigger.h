// EventTrigger: a component that turns pointer events on its object into callbacks added at run
// time, so an object reacts to a touch without a handler class of its own. Owned by its GameObject;
// main thread only.
//
//   Engine::EventHandle up = trigger->Add(Engine::EventTriggerType::PointerUp, [](auto&) { Pat(); });
//   trigger->Remove(up);
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

enum class EventTriggerType { PointerDown = 2, PointerUp = 3, PointerClick = 4 };

class EventTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  using Action = std::function<void(PointerEventData&)>;

  EventTrigger() = default;
  EventTrigger(const EventTrigger&) = default;

  EventHandle Add(EventTriggerType type, Action action);
  void Remove(EventHandle handle);
  int EntryCount() const { return static_cast<int>(entries_.size()); }

  void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
  void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
  void OnPointerClick(PointerEventData& eventData) override { Run(EventTriggerType::PointerClick, eventData); }

 private:
  struct Entry {
    EventTriggerType type;
    EventHandle handle;
    Action action;
  };
  void Run(EventTriggerType type, PointerEventData& eventData);

  std::vector<Entry> entries_;
  EventHandle nextHandle_ = 0;
};

}  // namespace Engine
