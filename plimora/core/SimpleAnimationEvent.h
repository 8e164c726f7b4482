// SimpleAnimationEvent: numbered callbacks that animation clips raise from their frames through the
// "InvokeFrameEvent" event with the number as its integer argument. The callbacks are set up with the
// template. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Behaviour.h"

namespace Plimora {

class SimpleAnimationEvent : public Engine::Behaviour, public Engine::AnimationEventReceiver {
 public:
  SimpleAnimationEvent() = default;
  SimpleAnimationEvent(const SimpleAnimationEvent& other) = default;

  // An index outside the array, or an empty slot, does nothing.
  void InvokeFrameEvent(int invokeIdx);
  bool OnAnimationEvent(const std::string& functionName, const Engine::AnimationEvent& event) override;

  std::vector<std::function<void()>> OnFrameEvent;
};

}  // namespace Plimora
