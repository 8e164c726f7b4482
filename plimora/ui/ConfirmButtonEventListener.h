// ConfirmButtonEventListener: while enabled, each click of `confirmButton` raises
// `confirmButtonEvent`, so a form can hear its confirm button without knowing it. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora::UI {

class ConfirmButtonEventListener : public Engine::Behaviour {
 public:
  ConfirmButtonEventListener() = default;
  ConfirmButtonEventListener(const ConfirmButtonEventListener& other)
      : Engine::Behaviour(other), confirmButton(other.confirmButton), confirmButtonEvent(other.confirmButtonEvent) {}

  Engine::Ref<Engine::Button> confirmButton;
  Engine::Event<> confirmButtonEvent;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Button> listenedTo_;
  uint64_t clickHandle_ = 0;
};

}  // namespace Plimora::UI
