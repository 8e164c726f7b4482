/*
 * Answers permission questions from the state that PhoneServices holds under its mutex. A request
 * either joins the queue of open dialogs, which PermissionDriver answers later, or is answered
 * from the remembered result.
 */
#include "engine/platform/Permission.h"

#include "engine/platform/PhoneServices.h"

namespace Engine {

std::string_view PermissionResultName(PermissionResult result) {
  switch (result) {
    case PermissionResult::Granted: return "Granted";
    case PermissionResult::Denied: return "Denied";
    case PermissionResult::DeniedAndDontAskAgain: return "DeniedAndDontAskAgain";
  }
  return "Denied";
}

bool Permission::HasUserAuthorizedPermission(std::string_view permission) {
  PhoneServices& s = PhoneServices::Get();
  std::lock_guard lock(s.mutex);
  auto it = s.permissions.find(std::string(permission));
  // An unknown permission counts as not granted, the same as either refusal.
  return it != s.permissions.end() && it->second == PermissionResult::Granted;
}

void Permission::RequestUserPermission(std::string permission, Callback callback) {
  PhoneServices& s = PhoneServices::Get();
  std::optional<PermissionResult> known;
  {
    std::lock_guard lock(s.mutex);
    auto it = s.permissions.find(permission);
    // A plain Denied opens a new dialog; the other two results are answered as they stand.
    if (it != s.permissions.end() && it->second != PermissionResult::Denied) {
      known = it->second;
    } else {
      s.permissionAsks.push_back({permission, std::move(callback)});
      return;
    }
  }
  // Past the lock's scope, so the mutex is free while the answer is queued.
  if (!callback) return;
  PhoneServices::Answer([callback = std::move(callback), permission = std::move(permission), result = *known] {
    callback(permission, result);
  });
}

}  // namespace Engine
