// CloudApp: the application side of the cloud services (push messages, deep links, crash reports):
// the dependency check that must answer "available" before the other services may be used, and
// the crash-report switch. This is the headless stand-in: the check is answered by the device
// (CloudDevice), on the services' own thread, at once unless the device holds it. Any thread;
// callbacks run on the services' thread.
//
//   Engine::CloudApp::CheckAndFixDependenciesAsync([](Engine::DependencyStatus status) {
//     if (status == Engine::DependencyStatus::Available) Engine::CloudApp::SetCrashCollectionEnabled(true);
//   });
#pragma once

#include <functional>
#include <string_view>

namespace Engine {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

class CloudApp {
 public:
  using DependencyCallback = std::function<void(DependencyStatus status)>;

  // Checks (and where it can, repairs) what the services need; the answer comes on the services'
  // thread, before this returns unless the device holds checks.
  static void CheckAndFixDependenciesAsync(DependencyCallback callback);

  static void SetCrashCollectionEnabled(bool enabled);
  static bool IsCrashCollectionEnabled();
};

}  // namespace Engine
