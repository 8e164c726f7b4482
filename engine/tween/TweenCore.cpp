/*
 * Moves a tween's play head along its delay and loops, and settles how a tween ends. Goto does the
 * work: it starts the tween once the delay is passed, completes the cycles left behind going
 * forward, renders the new point and finishes at the full length. Callbacks may kill the tween, so
 * killed is checked again between stages.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenRunner.h"

namespace Engine {
namespace {

int& MuteDepth() {
  // A count, not a flag: rewinding a sequence rewinds its children, and the inner scope must not
  // unmute the outer.
  static int depth = 0;
  return depth;
}

void Fire(const std::function<void()>& fn) {
  if (fn && !TweenCallbacksMuted()) fn();
}

}  // namespace

bool TweenCallbacksMuted() { return MuteDepth() > 0; }
MuteTweenCallbacks::MuteTweenCallbacks() { ++MuteDepth(); }
MuteTweenCallbacks::~MuteTweenCallbacks() { --MuteDepth(); }

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + duration * loops;
}

float TweenCore::Eased(double fraction) const {
  const auto t = static_cast<float>(fraction);
  return curve ? curve(t) : EaseValue(ease, t, overshoot, period);
}

void TweenCore::Goto(double to) {
  if (killed) return;
  if (TargetGone()) return KillSilently();
  const double full = FullDuration();
  to = std::clamp(to, 0.0, full);
  const bool forward = to >= position;
  position = to;
  if (to < delay) {
    // Back before the delay (a sequence playing backwards): the start values show again.
    if (!forward && started) {
      Rewind(true);
      position = to;
    }
    return;
  }
  if (!started) {
    started = true;
    Startup();
    Fire(onStart);
    if (killed) return;
  }
  // The cycle and the point in it; the end of the last loop counts as inside it.
  const bool finished = to >= full || duration <= 0;
  int target = 0;
  double at = 0;
  if (finished) {
    target = std::max(loops, 1) - 1;
    at = duration;
  } else {
    // Delay 0.5, duration 1 and 3 loops: position 2.25 gives k = 1 and at = 0.75.
    const double k = std::floor((to - delay) / duration);
    target = static_cast<int>(k);
    at = std::clamp(to - delay - k * duration, 0.0, duration);
  }
  if (forward) {
    while (cycle < target) {
      Render(cycle, duration);
      StepComplete();
      if (killed) return;
      BeginCycle(++cycle);
      if (killed) return;
    }
  } else {
    cycle = target;
    complete = false;
  }
  Render(cycle, at);
  if (killed) return;
  Fire(onUpdate);
  if (!killed && finished && !complete) Finish();
}

void TweenCore::StepComplete() { Fire(onStepComplete); }

void TweenCore::Finish() {
  complete = true;
  // Goto reports only the cycles it leaves behind; the last one is reported here.
  StepComplete();
  if (killed) return;
  Fire(onComplete);
  if (killed) return;
  // A child in a sequence stays alive, since a later loop may play it again.
  if (!parent && autoKill) return Kill();
  if (!parent) playing = false;
  Resolve();
}

void TweenCore::Kill() {
  if (killed) return;
  // Set before any callback, so a Kill from inside one returns at once.
  killed = true;
  playing = false;
  KillChildren(false);
  if (onKill) onKill();
  Resolve();
}

void TweenCore::KillSilently() {
  if (killed) return;
  killed = true;
  playing = false;
  KillChildren(true);
  Resolve();
}

void TweenCore::Rewind(bool includeDelay) {
  if (killed) return;
  {
    MuteTweenCallbacks mute;
    if (started) RenderStart();
  }
  cycle = 0;
  complete = false;
  position = includeDelay ? 0 : std::min(delay, FullDuration());
}

std::shared_ptr<TaskCompletionSource<>> TweenCore::Completion() {
  if (!done_) done_ = std::make_shared<TaskCompletionSource<>>();
  return done_;
}

void TweenCore::Resolve() {
  if (!done_) return;
  // Moving the source out makes each one resolve once; a tween replayed later gets a new one.
  TweenRunner::Defer([done = std::move(done_)] { done->TrySetResult(); });
}

}  // namespace Engine
