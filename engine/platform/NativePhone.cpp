/*
 * Reads what NativeActivity stored and plays the phone's answers. Permission results and contact
 * picks share one order: take the listener from the state under the lock, release the lock, then
 * call it on a fresh thread that is joined before returning. A reachability report uses such a
 * thread too, but just to queue the change for the main thread, which applies it later.
 */
#include "engine/platform/NativePhone.h"

#include <thread>

#include "engine/core/MainThread.h"
#include "engine/platform/NativeState.h"

namespace Engine {
namespace {

// The phone answers on a thread of its own; the caller waits for the answer to be delivered.
template <class Fn>
void OnPhoneThread(Fn&& fn) {
  // The join lets callers capture their locals by reference, as these outlive the thread. It also
  // means that a listener must not wait for the calling thread, or both would hang.
  std::thread phone(std::forward<Fn>(fn));
  phone.join();
}

}  // namespace

int NativePhone::PermissionRequestCount() {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  return s.permissionRequests;
}

bool NativePhone::HasPendingPermissionRequest() {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  return s.permissionListener != nullptr;
}

bool NativePhone::AnswerPermissions(const PermissionResults& results, bool complete) {
  NativeState& s = NativeState::Get();
  std::shared_ptr<PermissionListener> listener;
  {
    std::lock_guard lock(s.mutex);
    listener = s.permissionListener;
    // Cleared before the listener runs, so a new request made from inside it is kept and not wiped
    // afterwards. The local copy keeps the listener alive meanwhile.
    if (complete) s.permissionListener.reset();
  }
  if (!listener) return false;
  // Listeners are called without the lock: they may call back into the activity.
  OnPhoneThread([&] {
    for (const auto& [permission, grant] : results) listener->onPermissionResult(permission, grant);
    if (complete) listener->onRequestComplete();
  });
  return true;
}

bool NativePhone::HasOpenContactPicker() {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  return s.contactCallback != nullptr;
}

bool NativePhone::PickContact(const std::string& name, const std::string& phone) {
  NativeState& s = NativeState::Get();
  std::shared_ptr<ContactCallback> callback;
  {
    std::lock_guard lock(s.mutex);
    // Taken out under the lock, so of two picks at the same time just one gets the callback.
    callback = std::move(s.contactCallback);
    s.contactCallback.reset();
  }
  if (!callback) return false;
  OnPhoneThread([&] { callback->onContactSelected(name, phone); });
  return true;
}

std::vector<NativePhone::Sms> NativePhone::SentSms() {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  // The copy is made under the lock, so messages sent later do not change the caller's list.
  return s.sentSms;
}

std::vector<std::string> NativePhone::OpenedUrls() {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  return s.openedUrls;
}

void NativePhone::SetRequesting(bool requesting) {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  s.requesting = requesting;
}

void NativePhone::SetReleaseVersion(std::optional<std::string> release) {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  s.releaseVersion = std::move(release);
}

void NativePhone::ReportReachability(NetworkReachability reachability) {
  OnPhoneThread([reachability] {
    // Captured by value, because the queued task can run after this call has returned.
    MainThread::Post([reachability] { Application::SetInternetReachability(reachability); });
  });
}

}  // namespace Engine
