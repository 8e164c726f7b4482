/*
 * Keeps one process-wide state, built on first use, and registers in that same first call a reset
 * hook that empties subscriptions and waiting requests under the lock. nextHandle keeps counting
 * across resets, so a handle from before one does not match a later subscription.
 */
#include "engine/platform/CloudState.h"

#include "engine/core/Engine.h"

namespace Engine {

CloudState& CloudState::Get() {
  static CloudState state;
  static bool hooked = [] {
    AddResetHook([] {
      CloudState& s = Get();
      std::lock_guard lock(s.mutex);
      s.tokenHandlers.clear();
      s.messageHandlers.clear();
      s.linkHandlers.clear();
      s.tokenRequests.clear();
      s.dependencyChecks.clear();
      s.dependencyStatus = DependencyStatus::Available;
      s.holdDependencyChecks = false;
      s.token.reset();
      s.crashCollection = false;
    });
    return true;
  }();
  (void)hooked;
  return state;
}

}  // namespace Engine
