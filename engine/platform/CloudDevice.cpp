/*
 * Plays the device by changing the shared CloudState and passing events to the subscribed
 * handlers. Each delivery collects its receivers under the mutex, releases it, and then calls them
 * on the services' thread, so a handler can subscribe or call back into these services. The counts
 * and the token are read under the same mutex.
 */
#include "engine/platform/CloudDevice.h"

#include "engine/platform/CloudState.h"

namespace Engine {

void CloudDevice::SetDependencyStatus(DependencyStatus status) {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  s.dependencyStatus = status;
}

// Ending the hold affects later checks only; those already queued still wait for
// AnswerDependencyChecks.
void CloudDevice::HoldDependencyChecks(bool hold) {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  s.holdDependencyChecks = hold;
}

int CloudDevice::PendingDependencyChecks() {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  return static_cast<int>(s.dependencyChecks.size());
}

int CloudDevice::AnswerDependencyChecks() {
  CloudState& s = CloudState::Get();
  std::vector<CloudApp::DependencyCallback> checks;
  DependencyStatus status;
  {
    std::lock_guard lock(s.mutex);
    // Swapping empties the queue, so each check is answered once. A check that a callback adds
    // during a hold waits for the next call and is not in the returned count.
    checks.swap(s.dependencyChecks);
    status = s.dependencyStatus;
  }
  // Callbacks run without the lock: they subscribe handlers.
  CloudState::OnServiceThread([&] {
    for (auto& check : checks) check(status);
  });
  return static_cast<int>(checks.size());
}

void CloudDevice::IssueToken(const std::string& token) {
  CloudState& s = CloudState::Get();
  std::vector<PushMessaging::TokenHandler> handlers;
  std::vector<PushMessaging::TokenCallback> requests;
  {
    std::lock_guard lock(s.mutex);
    s.token = token;
    // Handlers stay subscribed and hear later tokens too, while the waiting requests are taken out
    // and answered once.
    handlers = CloudState::Snapshot(s.tokenHandlers);
    requests.swap(s.tokenRequests);
  }
  CloudState::OnServiceThread([&] {
    // Subscribed handlers hear the token before the one-time requests do.
    for (auto& handler : handlers) handler(token);
    for (auto& request : requests) request(token);
  });
}

std::optional<std::string> CloudDevice::Token() {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  return s.token;
}

void CloudDevice::DeliverMessage(const RemoteMessage& message) {
  CloudState& s = CloudState::Get();
  std::vector<PushMessaging::MessageHandler> handlers;
  {
    std::lock_guard lock(s.mutex);
    // The list is fixed here, so adding or removing a handler during delivery takes effect from
    // the next message. A message that finds no handler is not kept.
    handlers = CloudState::Snapshot(s.messageHandlers);
  }
  CloudState::OnServiceThread([&] {
    for (auto& handler : handlers) handler(message);
  });
}

void CloudDevice::OpenLink(const std::string& url) {
  CloudState& s = CloudState::Get();
  std::vector<DynamicLinks::LinkHandler> handlers;
  {
    std::lock_guard lock(s.mutex);
    // As with messages, a link opened before anyone subscribes is not stored for later.
    handlers = CloudState::Snapshot(s.linkHandlers);
  }
  CloudState::OnServiceThread([&] {
    for (auto& handler : handlers) handler(url);
  });
}

int CloudDevice::TokenHandlerCount() {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  return static_cast<int>(s.tokenHandlers.size());
}

int CloudDevice::MessageHandlerCount() {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  return static_cast<int>(s.messageHandlers.size());
}

int CloudDevice::LinkHandlerCount() {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  return static_cast<int>(s.linkHandlers.size());
}

}  // namespace Engine
