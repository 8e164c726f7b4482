/*
 * Holds the one shared state and, on the first Get, registers a reset hook that puts each field
 * but the mutex back to its initial value.
 */
#include "engine/platform/NativeState.h"

#include "engine/core/Engine.h"

namespace Engine {

NativeState& NativeState::Get() {
  static NativeState state;
  // A local static is initialised once even when threads race to the first Get, so the hook is not
  // registered twice.
  static bool hooked = [] {
    AddResetHook([] {
      NativeState& s = Get();
      std::lock_guard lock(s.mutex);
      s.permissionListener.reset();
      s.permissionRequests = 0;
      s.contactCallback.reset();
      s.sentSms.clear();
      s.openedUrls.clear();
      s.requesting = false;
      s.releaseVersion = "13";
    });
    return true;
  }();
  (void)hooked;
  return state;
}

}  // namespace Engine
