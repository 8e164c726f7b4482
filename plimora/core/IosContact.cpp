/*
 * Keeps one waiting callback behind a mutex and passes it a contact through the main thread's
 * queue. StartContact replaces a callback that is still waiting, and an engine reset drops it.
 */
#include "plimora/core/IosContact.h"

#include <mutex>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"

namespace Plimora {
namespace {

struct Pending {
  std::mutex mutex;
  IosContact::OnContact callback;
};

Pending& State() {
  static Pending pending;
  return pending;
}

// Registered from the main thread, on the first StartContact.
void HookReset() {
  // A local static is initialised once, so repeated starts add a single reset hook.
  static bool hooked = [] {
    Engine::AddResetHook([] {
      std::lock_guard lock(State().mutex);
      State().callback = nullptr;
    });
    return true;
  }();
  (void)hooked;
}

}  // namespace

void IosContact::StartContact(OnContact onContactSelected) {
  HookReset();
  Pending& pending = State();
  std::lock_guard lock(pending.mutex);
  pending.callback = std::move(onContactSelected);
}

void IosContact::onContactResult(const std::string& name, const std::string& phoneNo) {
  Pending& pending = State();
  OnContact callback;
  {
    std::lock_guard lock(pending.mutex);
    // Taken and cleared under one lock, so a second result finds null and is dropped.
    callback = std::exchange(pending.callback, nullptr);
  }
  if (callback) Engine::MainThread::Post([callback, name, phoneNo] { callback(name, phoneNo); });
}

}  // namespace Plimora
