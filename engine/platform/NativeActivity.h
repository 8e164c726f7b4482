// NativeActivity: the app's reach into the phone's native side, as the application calls it: the
// static calls of its own activity class (kClassName: the permission request, the SMS composer, the
// contact picker), the adapter that tells whether a native request is in progress, the platform's
// release version text and the store page. This is the headless stand-in: the calls are recorded
// and the phone's answers (NativePhone) arrive on the phone's own thread, as on a device. Any
// thread; listeners are called on the phone's thread.
//
//   struct Listener : Engine::PermissionListener { void onPermissionResult(const std::string& p, int r) override; };
//   Engine::NativeActivity::requestPermissions(std::make_shared<Listener>());
//   Engine::NativeActivity::sendSms("01012345678", "초대합니다");
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The activity's listener interface of a permission request.
class PermissionListener {
 public:
  virtual ~PermissionListener() = default;
  // One result per permission asked for; grantResult 0 means granted.
  virtual void onPermissionResult(const std::string& permission, int grantResult) = 0;
  // After the last result of the request, also when the phone asked for nothing.
  virtual void onRequestComplete() {}
};

// The activity's callback interface of the contact picker.
class ContactCallback {
 public:
  virtual ~ContactCallback() = default;
  virtual void onContactSelected(const std::string& name, const std::string& phone) = 0;
};

class NativeActivity {
 public:
  static constexpr std::string_view kClassName = "com.nq.plimora.PlimoraActivity";
  static constexpr std::string_view kNetworkAdapterClassName = "com.nq.plimora.NetworkAdapter";

  // A newer request replaces one still unanswered: only the newest listener hears the answer.
  static void requestPermissions(std::shared_ptr<PermissionListener> listener);
  // Opens the composer with the number (none when empty) and the text.
  static void sendSms(std::string phoneNo, std::string text);
  // Opens the picker; a newer pick replaces one still open.
  static void selectContact(std::shared_ptr<ContactCallback> callback);
  // The adapter's "isRequesting".
  static bool isRequesting();

  // The release version text of the platform ("13", "8.1.0"); none off Android.
  static std::optional<std::string> releaseVersion();
  // Hands an address to the platform (the store page of the app).
  static void openURL(std::string url);
};

}  // namespace Engine
