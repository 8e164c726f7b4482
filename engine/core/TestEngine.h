// TestEngine: what a test holds while it drives the engine: a fixed-step test clock installed and,
// when it goes, the engine reset to a fresh state (no scenes, objects, routines or pending work) and
// the random generator back on its fixed test seed.
//
//   Engine::TestEngine engine(1.0 / 30);
//   engine.Frames(30);   // one second of game time
#pragma once

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace Engine {

class TestEngine {
 public:
  explicit TestEngine(double frameStep = 1.0 / 60) : clock_(frameStep) {
    HookReseed();
    ResetForTests();
  }
  ~TestEngine() { ResetForTests(); }
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }
  // Runs frames until the condition holds or the frame budget is spent; true when it held.
  template <class Pred>
  bool FramesUntil(Pred&& condition, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Tick();
    }
    return condition();
  }
  // The same against a budget of real time, for what other threads bring (files, transfers): a
  // frame, then a millisecond's pause, until the condition holds; false when the budget ran out.
  template <class Pred>
  bool FramesUntilInRealTime(Pred&& condition, std::chrono::milliseconds budget = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  TestClock& clock() { return clock_; }

 private:
  // engine/math sits below the reset hooks of engine/core, so the reseed is hooked from here.
  static void HookReseed() {
    static const bool hooked = (AddResetHook(&Random::TEST_Reseed), true);
    (void)hooked;
  }

  TestClock clock_;
};

}  // namespace Engine
