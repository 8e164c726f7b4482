/*
 * Carries a picked contact from the phone's thread to the main thread: StartContact stores the
 * callback in the shared proxy, and the proxy's answer takes it out and posts it.
 */
#include "plimora/core/AndroidContact.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace Plimora {

void AndroidContact::ContactCallback::Set(OnContact onContactSelected) {
  std::lock_guard lock(mutex_);
  OnContactSelected = std::move(onContactSelected);
}

void AndroidContact::ContactCallback::onContactSelected(const std::string& name, const std::string& phone) {
  OnContact callback;
  {
    std::lock_guard lock(mutex_);
    // Exchanging it for null under the lock lets one answer at most take the callback; posting
    // happens after the lock is released.
    callback = std::exchange(OnContactSelected, nullptr);
  }
  if (callback) Engine::MainThread::Post([callback, name, phone] { callback(name, phone); });
}

void AndroidContact::StartContact(OnContact onContactSelected) {
  callback_->Set(std::move(onContactSelected));
  Engine::NativeActivity::selectContact(callback_);
}

}  // namespace Plimora
