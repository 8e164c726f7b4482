// Callbacks of the callback client for callers that only need to hear that a request ended, not
// what came back. Main thread, like the client.
#pragma once

#include <functional>
#include <string>

#include "plimora/backend/NetworkManager.h"

namespace Plimora::Network {

inline NetworkManager::OnSuccess Notify(std::function<void()> action) {
  if (!action) return {};
  return [action](const Engine::JsonValue&) { action(); };
}

inline NetworkManager::OnFailure NotifyFailure(std::function<void()> action) {
  if (!action) return {};
  return [action](const std::string&) { action(); };
}

}  // namespace Plimora::Network
