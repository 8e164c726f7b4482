// Time: the frame clock as the application reads it (game time scaled by timeScale, unscaled time,
// real time since start-up, frame count, the fixed step). The frame loop advances it from a Clock:
// the real steady clock by default, or a TestClock that steps a fixed time per frame so that tests
// are deterministic. Main thread only.
//
//   Engine::TestClock clock(1.0 / 60);   // installed while alive
//   Engine::Tick();                      // Time::deltaTime() == 1/60
#pragma once

#include <cstdint>

namespace Engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since some fixed start.
  virtual double Now() = 0;
  // The frame step a deterministic clock imposes, or 0 for "use the measured one".
  virtual double FrameStep() const { return 0; }
  // Called as each frame begins, before the time is read.
  virtual void OnFrame() {}
};

class TestClock : public Clock {
 public:
  explicit TestClock(double frameStep = 1.0 / 60);
  ~TestClock() override;
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  double Now() override { return now_; }
  double FrameStep() const override { return step_; }
  void SetFrameStep(double step) { step_ = step; }
  // Moves real time on without a frame (a long pause of the app, a slow server).
  void AdvanceRealTime(double seconds) { now_ += seconds; }
  void OnFrame() override { now_ += step_; }

 private:
  double now_ = 0;
  double step_;
  Clock* previous_;
};

class Time {
 public:
  static float time() { return static_cast<float>(time_); }
  static double timeAsDouble() { return time_; }
  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float realtimeSinceStartup() { return static_cast<float>(RealNow()); }
  static double realtimeSinceStartupAsDouble() { return RealNow(); }
  static std::int64_t frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
  static float fixedTime() { return static_cast<float>(fixedTime_); }
  static float maximumDeltaTime() { return maximumDeltaTime_; }
  static void SetMaximumDeltaTime(float max) { maximumDeltaTime_ = max; }
  static bool inFixedTimeStep() { return inFixedStep_; }
  static bool inEndOfFrame() { return inEndOfFrame_; }

  static void SetClock(Clock* clock);
  static Clock* CurrentClock();

  // Frame loop only.
  static void BeginFrame();
  static bool NextFixedStep();
  static void EndFixedSteps() { inFixedStep_ = false; }
  static void SetEndOfFrame(bool on) { inEndOfFrame_ = on; }
  // Back to the state of a fresh process (tests).
  static void Reset();

 private:
  static double RealNow();
  static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, lastReal_ = -1, accumulator_ = 0;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  static inline float fixedDeltaTime_ = 0.02f, maximumDeltaTime_ = 1.0f / 3;
  static inline std::int64_t frameCount_ = 0;
  static inline bool inFixedStep_ = false, inEndOfFrame_ = false;
  static inline double startReal_ = -1;
};

}  // namespace Engine
