// TweenCore: the timeline every tween and sequence runs on: delay, duration, loops, the callbacks,
// and Goto, which moves the play head to a position and renders the values there. Value tweens and
// sequences fill in Startup (capture start values) and Render (show one point of a cycle). Engine
// internals of engine/tween: the app holds Tween and Sequence handles. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

class SequenceCore;

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  double duration = 0;
  double delay = 0;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kEaseOvershoot;
  float period = 0;
  std::function<float(float)> curve;  // replaces the ease when set
  bool unscaled = false;
  bool autoKill = true;
  bool relative = false;  // value tweens: the end is an offset from the start
  Ref<Object> target;
  bool hasTarget = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  double position = 0;  // on the whole timeline: delay, then the loops
  int cycle = 0;
  bool started = false;
  bool playing = true;
  bool complete = false;
  bool killed = false;
  std::int64_t heldFrame = 0;  // made or restarted in this frame: the frame loop steps it from the next
  SequenceCore* parent = nullptr;

  // Delay plus every loop; infinite for endless loops.
  double FullDuration() const;
  bool TargetGone() const { return hasTarget && !target; }
  float Eased(double fraction) const;

  // Moves the play head; forward motion fires the callbacks it passes.
  void Goto(double to);
  // Ends the tween: OnKill, and awaiters resume.
  void Kill();
  // Ends it without a word (its target is gone).
  void KillSilently();
  // Back to the start values, without callbacks; the tween keeps its start values.
  void Rewind(bool includeDelay);
  std::shared_ptr<TaskCompletionSource<>> Completion();
  // Value tweens: play from the end value to the current one, shown at once. False when the tween
  // has no single value.
  virtual bool ApplyFrom(bool /*relative*/) { return false; }

 protected:
  // Called once, when the play head first passes the delay.
  virtual void Startup() {}
  // Shows the point `at` seconds into cycle `c` (0 <= at <= duration).
  virtual void Render(int c, double at) = 0;
  // A new cycle begins (sequences rewind their children for Restart loops).
  virtual void BeginCycle(int /*c*/) {}
  // Puts the rendered values back at the start.
  virtual void RenderStart() { Render(0, 0); }
  virtual void KillChildren(bool /*silently*/) {}

 private:
  void Finish();
  void StepComplete();
  void Resolve();

  std::shared_ptr<TaskCompletionSource<>> done_;
};

// Callbacks are held back while the play head is moved for a rewind.
bool TweenCallbacksMuted();
class MuteTweenCallbacks {
 public:
  MuteTweenCallbacks();
  ~MuteTweenCallbacks();
  MuteTweenCallbacks(const MuteTweenCallbacks&) = delete;
  MuteTweenCallbacks& operator=(const MuteTweenCallbacks&) = delete;
};

}  // namespace Engine
