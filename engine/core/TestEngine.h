// TestEngine: what a test holds while it drives the engine: a fixed-step test clock installed and,
// when it goes, the engine reset to a fresh state (no scenes, objects, routines or pending work).
//
//   Engine::TestEngine engine(1.0 / 30);
//   engine.Frames(30);   // one second of game time
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine {

class TestEngine {
 public:
  explicit TestEngine(double frameStep = 1.0 / 60) : clock_(frameStep) { ResetForTests(); }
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
  TestClock& clock() { return clock_; }

 private:
  TestClock clock_;
};

}  // namespace Engine
