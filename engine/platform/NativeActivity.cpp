/*
 * Each call stores its arguments in the shared NativeState or reads a value back, under that
 * state's mutex; no listener is called from here. NativePhone works on the same state from the
 * other side and delivers the answers.
 */
#include "engine/platform/NativeActivity.h"

#include "engine/core/Application.h"
#include "engine/platform/NativeState.h"

namespace Engine {

void NativeActivity::requestPermissions(std::shared_ptr<PermissionListener> listener) {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  s.permissionListener = std::move(listener);
  // Counts requests made, not answered: two requests of which the second replaces the first count
  // as 2.
  ++s.permissionRequests;
}

void NativeActivity::sendSms(std::string phoneNo, std::string text) {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  s.sentSms.push_back({std::move(phoneNo), std::move(text)});
}

void NativeActivity::selectContact(std::shared_ptr<ContactCallback> callback) {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  s.contactCallback = std::move(callback);
}

bool NativeActivity::isRequesting() {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  return s.requesting;
}

std::optional<std::string> NativeActivity::releaseVersion() {
  // Tested before the state is read, so a release text set on the phone stays hidden off Android.
  if (Application::platform() != RuntimePlatform::Android) return std::nullopt;
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  return s.releaseVersion;
}

void NativeActivity::openURL(std::string url) {
  NativeState& s = NativeState::Get();
  std::lock_guard lock(s.mutex);
  s.openedUrls.push_back(std::move(url));
}

}  // namespace Engine
