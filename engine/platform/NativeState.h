// NativeState: what the stand-in phone holds between the app's calls and the phone's answers: the
// pending permission listener and contact picker, the composed messages, the opened addresses and
// the device's settings. One process-wide instance under one lock, cleared when the engine resets.
// Internal to engine/platform; any thread.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/NativeActivity.h"
#include "engine/platform/NativePhone.h"

namespace Engine {

struct NativeState {
  std::mutex mutex;
  std::shared_ptr<PermissionListener> permissionListener;
  int permissionRequests = 0;
  std::shared_ptr<ContactCallback> contactCallback;
  std::vector<NativePhone::Sms> sentSms;
  std::vector<std::string> openedUrls;
  bool requesting = false;
  std::optional<std::string> releaseVersion = "13";

  // Locks nothing itself: callers take `mutex`.
  static NativeState& Get();
};

}  // namespace Engine
