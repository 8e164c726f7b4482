/*
 * Routes a clip's named event to the numbered callback, ignoring numbers without one.
 */
#include "plimora/core/SimpleAnimationEvent.h"

namespace Plimora {

void SimpleAnimationEvent::InvokeFrameEvent(int invokeIdx) {
  if (invokeIdx < 0 || invokeIdx >= static_cast<int>(OnFrameEvent.size())) return;
  // Copied: a callback may replace its own slot.
  if (std::function<void()> fn = OnFrameEvent[invokeIdx]) fn();
}

bool SimpleAnimationEvent::OnAnimationEvent(const std::string& functionName, const Engine::AnimationEvent& event) {
  // Another name returns false; the right name returns true even when no callback ran.
  if (functionName != "InvokeFrameEvent") return false;
  InvokeFrameEvent(event.intParameter);
  return true;
}

}  // namespace Plimora
