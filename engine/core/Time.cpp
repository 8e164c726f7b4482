/*
 * Turns clock readings into the frame's times: BeginFrame takes one step from the current clock
 * and feeds the scaled part to an accumulator, which NextFixedStep then drains in fixed steps
 * until it returns false.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

class SteadyClock : public Clock {
 public:
  double Now() override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
};

SteadyClock& Steady() {
  static SteadyClock clock;
  return clock;
}

// Not owned; null stands for the steady clock.
Clock* currentClock = nullptr;

}  // namespace

TestClock::TestClock(double frameStep) : step_(frameStep), previous_(Time::CurrentClock()) {
  Time::SetClock(this);
}

// Each test clock puts back the one it replaced, so nested clocks must go in reverse order.
TestClock::~TestClock() { Time::SetClock(previous_ == this ? nullptr : previous_); }

void Time::SetClock(Clock* clock) {
  currentClock = clock;
  startReal_ = CurrentClock()->Now();
  lastReal_ = -1;
}

Clock* Time::CurrentClock() { return currentClock ? currentClock : &Steady(); }

double Time::RealNow() {
  Clock* c = CurrentClock();
  if (startReal_ < 0) startReal_ = c->Now();
  return c->Now() - startReal_;
}

void Time::BeginFrame() {
  Clock* c = CurrentClock();
  // Must precede RealNow: a TestClock moves its time on here.
  c->OnFrame();
  const double real = RealNow();
  double step = c->FrameStep();
  if (step <= 0) step = lastReal_ < 0 ? 0 : real - lastReal_;
  lastReal_ = real;
  ++frameCount_;
  unscaledDeltaTime_ = static_cast<float>(step);
  unscaledTime_ += step;
  // Only scaled time is capped. After a 2 s stall unscaled time gains 2 s, game time 1/3 s at
  // scale 1, or about 16 fixed steps of 0.02.
  const double capped = std::min(step, static_cast<double>(maximumDeltaTime_));
  deltaTime_ = static_cast<float>(capped * timeScale_);
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

bool Time::NextFixedStep() {
  // A tiny tolerance keeps float steps of the test clock from losing a fixed step to rounding.
  if (fixedDeltaTime_ <= 0 || accumulator_ + 1e-9 < fixedDeltaTime_) {
    inFixedStep_ = false;
    return false;
  }
  accumulator_ -= fixedDeltaTime_;
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
  return true;
}

void Time::Reset() {
  time_ = unscaledTime_ = fixedTime_ = accumulator_ = 0;
  lastReal_ = -1;
  startReal_ = CurrentClock()->Now();
  deltaTime_ = unscaledDeltaTime_ = 0;
  timeScale_ = 1;
  fixedDeltaTime_ = 0.02f;
  maximumDeltaTime_ = 1.0f / 3;
  frameCount_ = 0;
  inFixedStep_ = inEndOfFrame_ = false;
}

}  // namespace Engine
