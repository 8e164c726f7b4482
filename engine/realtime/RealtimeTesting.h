// RealtimeTesting: helpers for tests that drive several realtime clients against an in-process server:
// pump every client's Poll until a condition holds or a time-out passes. Test code only; main thread.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace Engine::Realtime {

// Calls pump and then done until done is true; false after the time-out.
inline bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) {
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
