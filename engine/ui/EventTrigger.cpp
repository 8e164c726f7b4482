#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace Engine {

EventHandle EventTrigger::Add(EventTriggerType type, Action action) {
  entries_.push_back({type, ++nextHandle_, std::move(action)});
  return nextHandle_;
}

void EventTrigger::Remove(EventHandle handle) {
  std::erase_if(entries_, [handle](const Entry& e) { return e.handle == handle; });
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData) {
  // A callback may add or remove entries: run over the ones there were.
  const std::vector<Entry> now = entries_;
  for (const Entry& e : now)
    if (e.type == type && e.action) e.action(eventData);
}

}  // namespace Engine
