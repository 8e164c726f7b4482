/*
 * Asks the phone for permissions, opens the SMS composer, and reads the platform's major version.
 * A permission request ends through one of three routes: the phone's storage-write answer, the end
 * of the request, or the timeout task. All three go through Take, so whichever comes first gets
 * the callback and the others find nothing. Answers from the phone are posted to the main thread,
 * while the timeout calls the callback directly.
 */
#include "plimora/core/NativeUtility.h"

#include <charconv>
#include <regex>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "plimora/core/AndroidVersion.h"

namespace Plimora {
namespace {

// Ends as soon as the request is answered or replaced, so that no timer outlives it (one still
// pending when the app stops would never be freed); the cancellable form ends at an engine reset.
Engine::Task<> ExpireAfterTimeout(std::weak_ptr<NativeUtility::PermissionListener> listener) {
  const double end = Engine::Time::realtimeSinceStartupAsDouble() + NativeUtility::kPermissionTimeoutSeconds;
  // Captures the weak pointer, not a locked one, so the wait itself never keeps a replaced
  // listener alive.
  auto over = Engine::WaitUntil([listener, end] {
    std::shared_ptr<NativeUtility::PermissionListener> live = listener.lock();
    return !live || live->IsOver() || Engine::Time::realtimeSinceStartupAsDouble() >= end;
  }, Engine::CancellationToken{});
  co_await over;
  if (auto live = listener.lock()) live->Expire();
}

// An empty callback, already taken or never given, posts nothing.
void Deliver(std::function<void(bool)> callback, bool granted) {
  if (callback) Engine::MainThread::Post([callback = std::move(callback), granted] { callback(granted); });
}

}  // namespace

// The exchange under the lock lets the phone's thread and the main thread race here with one
// winner. The callback runs after the lock is released.
std::function<void(bool)> NativeUtility::PermissionListener::Take() {
  std::lock_guard lock(mutex_);
  return std::exchange(OnPermissionResult, nullptr);
}

void NativeUtility::PermissionListener::onPermissionResult(const std::string& permission, int grantResult) {
  if (permission != kStorageWritePermission) return;
  Deliver(Take(), grantResult == 0);
}

// After a storage-write answer Take returns nothing, so this refusal cannot follow a grant.
void NativeUtility::PermissionListener::onRequestComplete() { Deliver(Take(), false); }

void NativeUtility::PermissionListener::Expire() {
  std::function<void(bool)> callback = Take();
  if (!callback) return;
  Engine::Debug::LogWarning("[NativeUtility] no storage-write answer from the phone; counted as refused");
  callback(false);
}

void NativeUtility::PermissionListener::Forget() { (void)Take(); }

bool NativeUtility::PermissionListener::IsOver() {
  std::lock_guard lock(mutex_);
  return !OnPermissionResult;
}

std::shared_ptr<NativeUtility::PermissionListener>& NativeUtility::Listener() {
  static std::shared_ptr<PermissionListener> listener;
  // Registers the hook once, on first use. At an engine reset it drops the listener.
  static bool hooked = [] {
    Engine::AddResetHook([] { Listener().reset(); });
    return true;
  }();
  (void)hooked;
  return listener;
}

void NativeUtility::RequestPermissions(std::function<void(bool)> onResult) {
  std::shared_ptr<PermissionListener>& current = Listener();
  // The activity was given a share of the old listener, so replacing the pointer alone would not
  // silence it; its callback has to be emptied too.
  if (current) current->Forget();
  current = std::make_shared<PermissionListener>(std::move(onResult));
  Engine::NativeActivity::requestPermissions(current);
  // This Forget is the task's, not the listener's.
  ExpireAfterTimeout(current).Forget();
}

void NativeUtility::SendSms(const std::string& phoneNo, std::string text) {
  // "+82 1012345678" matches as the prefix "+82 " and ten digits; "010-1234-5678" fails on its
  // hyphens.
  static const std::regex kPhoneNumber(R"(^(\+\d{1,2}\s?)?\d{9,13}$)");
  const bool valid = std::regex_match(phoneNo, kPhoneNumber);
  Engine::NativeActivity::sendSms(valid ? phoneNo : std::string(), std::move(text));
}

void NativeUtility::Quit() { Engine::Application::Quit(); }

std::optional<int> NativeUtility::MajorPlatformVersion() {
  const std::optional<std::string> release = AndroidVersion::RELEASE();
  if (!release) return std::nullopt;
  // Without a dot, find gives npos and substr keeps the whole text: "8.1.0" gives "8", "13" stays
  // "13".
  const std::string_view major = std::string_view(*release).substr(0, release->find('.'));
  int value = 0;
  const auto [end, error] = std::from_chars(major.data(), major.data() + major.size(), value);
  // The number must fill the whole piece, so "13b" gives none, as does a value too large for an
  // int.
  if (error != std::errc() || end != major.data() + major.size() || major.empty()) return std::nullopt;
  return value;
}

}  // namespace Plimora
