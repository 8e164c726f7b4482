// RealtimeClock: the time stamps of a recording, in nanoseconds of wall-clock time since the clock
// was made. RecordingClock is what recorder inputs read, so a caller can stamp by another clock.
// FrameRealtimeClock stamps by the frame loop's real time (Time::realtimeSinceStartup), the time
// video players and sound follow, so a recording stays in step with them under a test clock too.
// RealtimeClock: any thread; FrameRealtimeClock: main thread.
//
//   Engine::RealtimeClock clock;
//   recorder->CommitFrame(*picture, clock.timestamp());
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"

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

class FrameRealtimeClock : public RecordingClock {
 public:
  FrameRealtimeClock() : start_(Time::realtimeSinceStartupAsDouble()) {}
  std::int64_t timestamp() const override {
    return std::llround((Time::realtimeSinceStartupAsDouble() - start_) * 1e9);
  }

 private:
  double start_;
};

}  // namespace Engine
