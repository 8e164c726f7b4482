// RealtimeTesting: helpers for tests that drive several realtime clients against an in-process server:
// pump every client's Poll until a condition holds or a time-out passes, and test tokens. Test code only; main thread.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/TokenVerifier.h"

namespace Engine::Realtime {

// Answers as the backend would, for tests of the engine alone: TestToken(n) is user n's live token,
// "expired-<n>" an expired one, anything else is unknown.
inline std::string TestToken(int32_t user) { return "token-" + std::to_string(user); }
inline TokenCheck CheckTestToken(const std::string& token) {
  auto numberAfter = [&](const std::string& prefix) { return std::stoi(token.substr(prefix.size())); };
  if (token.rfind("token-", 0) == 0) return {TokenVerdict::Valid, numberAfter("token-")};
  if (token.rfind("expired-", 0) == 0) return {TokenVerdict::Expired, 0};
  return {TokenVerdict::Unknown, 0};
}
// The settings of an in-process server whose tokens are checked by CheckTestToken.
inline RealtimeServerSettings TestServerSettings() {
  RealtimeServerSettings s;
  s.verifyToken = CheckTestToken;
  return s;
}

// Calls pump and then done until done is true; false after the time-out. The bound only ends a wait
// that failed, so it is wide enough for a machine whose cores are all taken many times over.
inline bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(20000)) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    pump();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  pump();
  return done();
}

// Keeps pumping for a while, for checks that something does not arrive.
inline void PumpFor(const std::function<void()>& pump, std::chrono::milliseconds duration) {
  PumpUntil(pump, [] { return false; }, duration);
}

}  // namespace Engine::Realtime
