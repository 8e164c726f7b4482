// UIEvent<Args...>: the event of a UI control (a button's click, a toggle's change). It keeps two
// lists: persistent listeners, set up with the template and copied into every instance made from it,
// and runtime listeners, added by code on one instance. Invoke runs the persistent ones first, then
// the runtime ones, each in the order added; RemoveAllListeners removes only the runtime ones.
// Owned by its component; main thread only.
//
//   button->onClick.AddPersistentListener([popup = Engine::Ref(popup)] { popup->Hide(); });  // template
//   auto h = button->onClick.AddListener([] { Confirm(); });                                 // code
//   button->onClick.RemoveAllListeners();   // Hide stays
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace Engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  // A copy (an instance made from a template) keeps the persistent listeners only.
  UIEvent(const UIEvent& other) : persistent_(other.persistent_) {}
  UIEvent& operator=(const UIEvent& other) {
    persistent_ = other.persistent_;
    runtime_.Clear();
    return *this;
  }

  EventHandle AddListener(Listener listener) { return runtime_.Add(std::move(listener)); }
  void RemoveListener(EventHandle handle) { runtime_.Remove(handle); }
  void RemoveAllListeners() { runtime_.Clear(); }
  int GetRuntimeListenerCount() const { return static_cast<int>(runtime_.Count()); }

  EventHandle AddPersistentListener(Listener listener) { return persistent_.Add(std::move(listener)); }
  void RemovePersistentListener(EventHandle handle) { persistent_.Remove(handle); }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.Count()); }

  // Listeners added or removed by a listener take effect from the next Invoke.
  void Invoke(Args... args) const {
    const Event<Args...> persistent = persistent_;  // shares the lists: copy-on-write snapshots
    const Event<Args...> runtime = runtime_;
    persistent.Invoke(args...);
    runtime.Invoke(args...);
  }
  // The same, then drops the runtime listeners that ran (one-shot listeners); those a listener adds
  // meanwhile stay for the next Invoke.
  void InvokeOnce(Args... args) {
    const Event<Args...> persistent = persistent_;
    const Event<Args...> runtime = runtime_;
    runtime_.Clear();
    persistent.Invoke(args...);
    runtime.Invoke(args...);
  }

 private:
  Event<Args...> persistent_;
  Event<Args...> runtime_;
};

}  // namespace Engine
