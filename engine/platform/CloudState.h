// CloudState: what the stand-in cloud services hold between the app's calls and the device's
// answers: the subscribed handlers, the waiting dependency checks and token requests, the token and
// the crash-report switch. One process-wide instance under one lock, cleared when the engine
// resets. Internal to engine/platform; any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/CloudApp.h"
#include "engine/platform/DynamicLinks.h"
#include "engine/platform/PushMessaging.h"

namespace Engine {

struct CloudState {
  std::mutex mutex;
  int nextHandle = 1;
  std::map<int, PushMessaging::TokenHandler> tokenHandlers;
  std::map<int, PushMessaging::MessageHandler> messageHandlers;
  std::map<int, DynamicLinks::LinkHandler> linkHandlers;
  std::vector<PushMessaging::TokenCallback> tokenRequests;
  std::vector<CloudApp::DependencyCallback> dependencyChecks;
  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool holdDependencyChecks = false;
  std::optional<std::string> token;
  bool crashCollection = false;

  // Locks nothing itself: callers take `mutex`.
  static CloudState& Get();

  // Copies of the handlers, taken under the lock, so that they run without it.
  template <class Handler>
  static std::vector<Handler> Snapshot(const std::map<int, Handler>& handlers) {
    std::vector<Handler> out;
    for (const auto& entry : handlers) out.push_back(entry.second);
    return out;
  }

  // The services answer on a thread of their own; the caller waits until the answer is delivered.
  template <class Fn>
  static void OnServiceThread(Fn&& fn) {
    std::thread service(std::forward<Fn>(fn));
    service.join();
  }
};

}  // namespace Engine
