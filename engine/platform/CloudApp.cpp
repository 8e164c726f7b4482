/*
 * Answers dependency checks and keeps the crash-report switch, both through the shared CloudState
 * under its mutex. A check is either queued while the device holds checks or answered on the
 * services' thread with the status read under the lock.
 */
#include "engine/platform/CloudApp.h"

#include "engine/platform/CloudState.h"

namespace Engine {

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

void CloudApp::CheckAndFixDependenciesAsync(DependencyCallback callback) {
  if (!callback) return;
  CloudState& s = CloudState::Get();
  DependencyStatus status;
  {
    // The hold test and the queueing share one lock, so AnswerDependencyChecks cannot empty the
    // queue between them.
    std::lock_guard lock(s.mutex);
    if (s.holdDependencyChecks) {
      s.dependencyChecks.push_back(std::move(callback));
      return;
    }
    status = s.dependencyStatus;
  }
  // The lock is released by now, so the callback may call SetCrashCollectionEnabled, which takes
  // the same mutex. The lambda refers to locals, which works because the call returns only after
  // it has run.
  CloudState::OnServiceThread([&] { callback(status); });
}

void CloudApp::SetCrashCollectionEnabled(bool enabled) {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  s.crashCollection = enabled;
}

bool CloudApp::IsCrashCollectionEnabled() {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  return s.crashCollection;
}

}  // namespace Engine
