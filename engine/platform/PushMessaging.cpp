/*
 * Keeps subscriptions and token requests in CloudState, under its mutex. The Add methods store
 * handlers without calling them, even when a token already exists; GetTokenAsync answers from the
 * stored token or leaves its callback waiting in tokenRequests.
 */
#include "engine/platform/PushMessaging.h"

#include "engine/platform/CloudState.h"

namespace Engine {

int PushMessaging::AddTokenReceived(TokenHandler handler) {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  // Both handler kinds draw from one counter, so a message handle passed to RemoveTokenReceived
  // matches nothing.
  const int handle = s.nextHandle++;
  s.tokenHandlers.emplace(handle, std::move(handler));
  return handle;
}

void PushMessaging::RemoveTokenReceived(int handle) {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  s.tokenHandlers.erase(handle);
}

int PushMessaging::AddMessageReceived(MessageHandler handler) {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  const int handle = s.nextHandle++;
  s.messageHandlers.emplace(handle, std::move(handler));
  return handle;
}

void PushMessaging::RemoveMessageReceived(int handle) {
  CloudState& s = CloudState::Get();
  std::lock_guard lock(s.mutex);
  s.messageHandlers.erase(handle);
}

void PushMessaging::GetTokenAsync(TokenCallback callback) {
  if (!callback) return;
  CloudState& s = CloudState::Get();
  std::optional<std::string> token;
  {
    std::lock_guard lock(s.mutex);
    if (!s.token) {
      s.tokenRequests.push_back(std::move(callback));
      return;
    }
    // Copied so that the callback can run after the lock is released.
    token = s.token;
  }
  CloudState::OnServiceThread([&] { callback(token); });
}

}  // namespace Engine
