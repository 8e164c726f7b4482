/*
 * Holds the shared phone state and carries answers from a short-lived thread to the main thread's
 * queue.
 */
#include "engine/platform/PhoneServices.h"

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"

namespace Engine {

PhoneServices& PhoneServices::Get() {
  static PhoneServices state;
  static bool hooked = [] {
    // Registered once, on the first Get. A field added to the struct needs its default restored
    // here, or it survives a reset.
    AddResetHook([] {
      PhoneServices& s = Get();
      std::lock_guard lock(s.mutex);
      s.mixedMediaPicker = true;
      s.galleryPick.reset();
      s.permissions.clear();
      s.permissionAsks.clear();
      s.filePick.reset();
      s.share.reset();
      s.shareCallback = nullptr;
      s.crop.reset();
    });
    return true;
  }();
  (void)hooked;
  return state;
}

void PhoneServices::Answer(std::function<void()> toApp) {
  // Capturing by reference works because join keeps toApp alive until the thread ends.
  std::thread phone([&toApp] { MainThread::Post(std::move(toApp)); });
  phone.join();
}

}  // namespace Engine
