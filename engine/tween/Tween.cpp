/*
 * Turns calls on a handle into changes to the shared core; changes are ignored when the core is
 * absent or killed. Start gives a new core the default ease and registers it with the runner. Most
 * setters pass one of two gates: Controllable turns away tweens owned by a sequence, and Settable
 * also those that have started; callbacks skip both. Complete, Restart and Rewind move the play
 * head themselves, while ordinary progress comes from the runner.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

Tween::Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

Tween Tween::Start(std::shared_ptr<TweenCore> core) {
  core->ease = TweenRunner::defaultEase();
  // The runner skips a tween while heldFrame is not below the current frame, so the first step
  // comes a frame later and settings chained after creation still get through Settable.
  core->heldFrame = Time::frameCount();
  TweenRunner::Add(core);
  return Tween(std::move(core));
}

TweenCore* Tween::Controllable(const char* what) const {
  if (!core_ || core_->killed) return nullptr;
  if (core_->parent) {
    Debug::LogWarning(std::string("Tween.") + what + ": a tween in a sequence is controlled by its sequence");
    return nullptr;
  }
  return core_.get();
}

TweenCore* Tween::Settable(const char* what) const {
  TweenCore* c = Controllable(what);
  if (c && c->started) {
    Debug::LogWarning(std::string("Tween.") + what + ": the tween has started; set it up before");
    return nullptr;
  }
  return c;
}

Tween& Tween::SetEase(Ease ease) { return SetEase(ease, kEaseOvershoot, 0); }

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  if (TweenCore* c = Controllable("SetEase")) {
    c->ease = ease;
    c->overshoot = overshoot;
    c->period = period;
    // A curve takes precedence over the ease, so it must go for the new ease to show.
    c->curve = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  if (TweenCore* c = Controllable("SetEase")) c->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenCore* c = Settable("SetDelay")) c->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenCore* c = Settable("SetLoops")) {
    // Any negative count becomes -1 and 0 becomes 1, so a tween plays at least once.
    c->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* c = Settable("SetRelative")) c->relative = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  if (TweenCore* c = Settable("From"); c && !c->ApplyFrom(relative))
    Debug::LogWarning("Tween.From: only a tween of one value can play from its end");
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (TweenCore* c = Controllable("SetUpdate")) c->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenCore* c = Controllable("SetAutoKill")) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (TweenCore* c = Controllable("SetTarget")) {
    c->target = Ref<Object>(target);
    // Kept apart from the reference, so a destroyed target can be told from one never set.
    c->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::SetCallback(std::function<void()> TweenCore::*slot, std::function<void()> fn) {
  // No check for parent or started: callbacks can be changed on a running tween or on a sequence's
  // child.
  if (core_ && !core_->killed) (*core_).*slot = std::move(fn);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) { return SetCallback(&TweenCore::onStart, std::move(fn)); }
Tween& Tween::OnUpdate(std::function<void()> fn) { return SetCallback(&TweenCore::onUpdate, std::move(fn)); }
Tween& Tween::OnStepComplete(std::function<void()> fn) { return SetCallback(&TweenCore::onStepComplete, std::move(fn)); }
Tween& Tween::OnComplete(std::function<void()> fn) { return SetCallback(&TweenCore::onComplete, std::move(fn)); }
Tween& Tween::OnKill(std::function<void()> fn) { return SetCallback(&TweenCore::onKill, std::move(fn)); }

void Tween::Kill(bool complete) {
  TweenCore* c = Controllable("Kill");
  if (!c) return;
  auto hold = core_;  // callbacks may drop the last other handle
  if (complete) Complete();
  // A finite tween with autoKill is normally dead after Complete, and this returns at once.
  // Endless tweens, which Complete skips, and those with autoKill off end here.
  c->Kill();
}

void Tween::Complete() {
  TweenCore* c = Controllable("Complete");
  if (!c || c->loops < 0 || c->complete) return;
  auto hold = core_;
  c->Goto(c->FullDuration());
}

void Tween::Pause() {
  if (TweenCore* c = Controllable("Pause")) c->playing = false;
}

void Tween::Play() {
  if (TweenCore* c = Controllable("Play"); c && !c->complete) c->playing = true;
}

void Tween::Restart(bool includeDelay) {
  TweenCore* c = Controllable("Restart");
  if (!c) return;
  c->Rewind(includeDelay);
  c->playing = true;
  c->heldFrame = Time::frameCount();
}

void Tween::Rewind(bool includeDelay) {
  TweenCore* c = Controllable("Rewind");
  if (!c) return;
  c->Rewind(includeDelay);
  c->playing = false;
}

bool Tween::IsPlaying() const {
  if (!IsActive()) return false;
  // Children keep their own playing flag, which pausing the sequence does not touch, so the
  // topmost sequence answers for them.
  const TweenCore* c = core_.get();
  while (c->parent) c = c->parent;
  return c->playing && !c->complete;
}

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  if (!includeLoops) return static_cast<float>(core_->duration);
  if (core_->loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(core_->duration * core_->loops);
}

float Tween::Elapsed() const {
  if (!core_) return 0;
  // During the delay the difference is negative: position 0.25 with delay 0.5 gives 0.
  return static_cast<float>(std::max(0.0, core_->position - core_->delay));
}

int Tween::CompletedLoops() const {
  if (!core_) return 0;
  // cycle stays at the last index when complete: 3 loops end at cycle 2, so the count comes from
  // loops. The max covers an endless tween of zero length, which completes after one.
  return core_->complete ? std::max(core_->loops, 1) : core_->cycle;
}

Task<> Tween::AwaitCompletion() const {
  // The end has already been signalled, so a new source could wait for ever.
  if (!core_ || core_->killed || core_->complete) return CompletedTask();
  return core_->Completion()->GetTask();
}

int Tween::KillTweensOf(const Object* target, bool complete) { return TweenRunner::KillTweensOf(target, complete); }
int Tween::KillAll(bool complete) { return TweenRunner::KillAll(complete); }
int Tween::ActiveCount() { return static_cast<int>(TweenRunner::ActiveCount()); }
Ease Tween::DefaultEase() { return TweenRunner::defaultEase(); }
void Tween::SetDefaultEase(Ease ease) { TweenRunner::SetDefaultEase(ease); }

}  // namespace Engine
