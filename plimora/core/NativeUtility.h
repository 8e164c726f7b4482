// NativeUtility: the application's bridge to the phone's native side: the runtime permission request
// (answered for the storage-write permission only), the SMS composer, quitting the app, and the
// platform's major version. Static operations; the one permission listener is owned here (the
// newest replaces the last). Main thread; the phone answers on its own thread and the answer is
// handed to the main thread, so the callbacks given here run on the main thread.
//
//   Plimora::NativeUtility::RequestPermissions([this](bool granted) { _permissionGranted = granted ? 1 : 0; });
//   Plimora::NativeUtility::SendSms(phoneNo, invitationText);
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/NativeActivity.h"

namespace Plimora {

class NativeUtility {
 public:
  static constexpr std::string_view kStorageWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
  // A phone that never reports the storage-write result (newer platforms do not ask for it) must not
  // hold the start-up for ever: the request then counts as refused.
  static constexpr double kPermissionTimeoutSeconds = 30;

  // Stands for the activity's listener interface; hands the storage-write answer to the main thread
  // once and forgets the callback.
  class PermissionListener : public Engine::PermissionListener {
   public:
    explicit PermissionListener(std::function<void(bool)> onResult) : OnPermissionResult(std::move(onResult)) {}

    void onPermissionResult(const std::string& permission, int grantResult) override;
    // The request ended without a storage-write answer: refused.
    void onRequestComplete() override;
    // Main thread: ends the wait as refused unless an answer came first.
    void Expire();
    // The listener was replaced: its callback is never called.
    void Forget();
    // Answered, expired or replaced: the callback has been taken.
    bool IsOver();

   private:
    // Takes the callback once; later answers find nothing.
    std::function<void(bool)> Take();

    std::mutex mutex_;
    std::function<void(bool)> OnPermissionResult;
  };

  static void RequestPermissions(std::function<void(bool)> onResult);
  // A number that is not "+" and one or two digits (a space may follow), then 9 to 13 digits, is
  // left out and the composer opens without one.
  static void SendSms(const std::string& phoneNo, std::string text);
  static void Quit();
  // The start hook of the town intro and the lobby; nothing to start on this platform.
  static void Begin() {}

  // The part of the release version text before the first "."; none off Android or when that part
  // is not a decimal number.
  static std::optional<int> MajorPlatformVersion();

 private:
  static std::shared_ptr<PermissionListener>& Listener();
};

}  // namespace Plimora
