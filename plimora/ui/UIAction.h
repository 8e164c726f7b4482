// UIAction: a callback that a popup step adds to a button's click (or a popup's close event) and a
// later step can take off again. Copies share one identity, so the UIAction given to an add step and
// to the matching remove step names the same listener. UIActionList keeps the listeners one event
// got from such steps. Value types; main thread only.
//
//   Plimora::UI::UIAction onOk = [] { Save(); };
//   popup | addConfirmButtonClicked(onOk);
//   popup | removeConfirmButtonClicked(onOk);
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/UIEvent.h"

namespace Plimora::UI {

class UIAction;

// Anything callable without arguments, except a UIAction itself (that one is copied).
template <class F>
concept UIActionCallable = !std::same_as<std::decay_t<F>, UIAction> && std::invocable<F&>;

class UIAction {
 public:
  UIAction() = default;
  template <UIActionCallable F>
  UIAction(F&& fn) {
    std::function<void()> callable(std::forward<F>(fn));
    if (callable) fn_ = std::make_shared<std::function<void()>>(std::move(callable));
  }

  void operator()() const {
    if (fn_) (*fn_)();
  }
  explicit operator bool() const { return fn_ != nullptr; }
  const void* id() const { return fn_.get(); }

 private:
  std::shared_ptr<std::function<void()>> fn_;
};

class UIActionList {
 public:
  // Nothing without an event or an action.
  void Add(Engine::UIEvent<>* event, const UIAction& action) {
    if (!event || !action) return;
    entries_.push_back({action.id(), event->AddListener([action] { action(); })});
  }
  // Takes off the last listener added for the action.
  void Remove(Engine::UIEvent<>* event, const UIAction& action) {
    if (!event || !action) return;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->id != action.id()) continue;
      event->RemoveListener(it->handle);
      entries_.erase(std::next(it).base());
      return;
    }
  }
  // After the event dropped its runtime listeners itself.
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    const void* id;
    Engine::EventHandle handle;
  };
  std::vector<Entry> entries_;
};

}  // namespace Plimora::UI
