/*
 * Plays the user against the queue that Permission fills. Answer takes the matching asks out of
 * the queue, records the result and then posts their callbacks to the app as one task, while
 * SetState writes a result without touching open dialogs or calling anyone.
 */
#include "engine/platform/PermissionDriver.h"

#include "engine/platform/PhoneServices.h"

namespace Engine {

std::vector<std::string> PermissionDriver::OpenDialogs() {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> names;
  for (const auto& ask : s.permissionAsks) names.push_back(ask.name);
  return names;
}

bool PermissionDriver::Answer(const std::string& permission, PermissionResult result) {
  PhoneServices& s = PhoneServices::Get();
  std::vector<Permission::Callback> callbacks;
  {
    std::lock_guard lock(s.mutex);
    std::erase_if(s.permissionAsks, [&](PhoneServices::PermissionAsk& ask) {
      if (ask.name != permission) return false;
      callbacks.push_back(std::move(ask.callback));
      return true;
    });
    // Counts asks, not usable callbacks: an ask with an empty callback still lets the answer be
    // recorded.
    if (callbacks.empty()) return false;
    // Stored before the callbacks are queued, so a permission check made after this sees the
    // answer even if the callback has not run.
    s.permissions[permission] = result;
  }
  PhoneServices::Answer([callbacks = std::move(callbacks), permission, result] {
    for (const auto& callback : callbacks)
      if (callback) callback(permission, result);
  });
  return true;
}

void PermissionDriver::SetState(const std::string& permission, PermissionResult state) {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  s.permissions[permission] = state;
}

}  // namespace Engine
