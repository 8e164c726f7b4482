// Event<Args...>: a list of listeners invoked in the order they were added. Add returns a handle for
// Remove; listeners may add or remove listeners while the event is being invoked (the change applies
// from the next invoke). Copying an event copies its listeners. Main thread only.
//
//   Engine::Event<int> scored;
//   auto h = scored.Add([](int points) { ... });
//   scored.Invoke(10);
//   scored.Remove(h);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ObjectTable.h"

namespace Engine {

using EventHandle = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  // Inside Instantiate the listeners are copied one by one, so references they captured into the
  // original tree point into the copy.
  Event(const Event& other) : nextHandle_(other.nextHandle_) {
    if (other.listeners_ && CloneContext::Current()) {
      listeners_ = std::make_shared<std::vector<Entry>>(*other.listeners_);
    } else {
      listeners_ = other.listeners_;
    }
  }
  Event& operator=(const Event& other) {
    listeners_ = other.listeners_;
    nextHandle_ = other.nextHandle_;
    return *this;
  }

  EventHandle Add(Listener listener) {
    if (!listener) return 0;
    Mutable().push_back({++nextHandle_, std::move(listener)});
    return nextHandle_;
  }
  void Remove(EventHandle handle) {
    if (!listeners_) return;
    auto& list = Mutable();
    std::erase_if(list, [handle](const Entry& e) { return e.handle == handle; });
  }
  void Clear() { listeners_.reset(); }
  std::size_t Count() const { return listeners_ ? listeners_->size() : 0; }
  explicit operator bool() const { return Count() > 0; }

  void Invoke(Args... args) const {
    if (!listeners_) return;
    auto snapshot = listeners_;  // keeps this list alive even if a listener changes the event
    for (const Entry& e : *snapshot) e.listener(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    EventHandle handle;
    Listener listener;
  };
  // Copy-on-write: an invoke in progress keeps iterating its own snapshot.
  std::vector<Entry>& Mutable() {
    if (!listeners_) {
      listeners_ = std::make_shared<std::vector<Entry>>();
    } else if (listeners_.use_count() > 1) {
      listeners_ = std::make_shared<std::vector<Entry>>(*listeners_);
    }
    return *listeners_;
  }
  std::shared_ptr<std::vector<Entry>> listeners_;
  EventHandle nextHandle_ = 0;
};

}  // namespace Engine
