// RealtimeClock: the time stamps of a recording, in nanoseconds of wall-clock time since the clock
// was made. RecordingClock is what recorder inputs read, so a caller can stamp by another clock.
// Any thread.
//
//   Engine::RealtimeClock clock;
//   recorder->CommitFrame(*picture, clock.timestamp());
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

class RecordingClock {
 public:
  virtual ~RecordingClock() = default;
  virtual std::int64_t timestamp() const = 0;
};

class RealtimeClock : public RecordingClock {
 public:
  RealtimeClock() : start_(std::chrono::steady_clock::now()) {}
  std::int64_t timestamp() const override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace Engine
