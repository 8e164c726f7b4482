// Tween: a handle to one animation of a value over time: a generic getter/setter pair (To) or one of
// the shortcuts in Tweens.h, with duration, delay, ease, loops, relative or from values, callbacks and
// playback control. Tweens start by themselves and are stepped once per frame, from the frame after
// they were made, by the game time (or the unscaled time with SetUpdate(true)). A finished tween is
// killed unless SetAutoKill(false); a tween whose target is destroyed stops without a word. Handles
// are cheap to copy; a handle to a killed tween is inactive and every call on it does nothing.
// Main thread only.
//
//   float alpha = 0;
//   Engine::Tween fade = Engine::Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.5f)
//                            .SetEase(Engine::Ease::InOutSine)
//                            .SetDelay(0.2f)
//                            .OnComplete([] { Engine::Debug::Log("shown"); });
//   co_await fade.AwaitCompletion();
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

class Tween {
 public:
  // An empty handle: inactive.
  Tween() = default;

  // From the getter's value when the tween starts to `end` over `duration` seconds.
  template <class T>
  static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T end, float duration);

  // Settings; most only take effect before the tween starts.
  Tween& SetEase(Ease ease);
  // overshoot: Back's overshoot or Elastic's amplitude; period: Elastic's period.
  Tween& SetEase(Ease ease, float overshoot, float period = 0);
  // A curve of your own: 0..1 to the share of the way done.
  Tween& SetEase(std::function<float(float)> curve);
  Tween& SetDelay(float seconds);
  // loops: how many times it plays; -1 for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the given end value (or the current one moved by it) back to the current one; the
  // value jumps there at once.
  Tween& From(bool relative = false);
  // true: driven by the unscaled frame time (runs while the game is paused with timeScale 0).
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetAutoKill(bool autoKill);
  // The object the tween animates: KillTweensOf finds it, and its destruction stops the tween.
  Tween& SetTarget(Object* target);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Control. A tween inside a sequence is controlled through its sequence only.
  // complete: first jump to the end, firing the callbacks on the way.
  void Kill(bool complete = false);
  // Jumps to the end (nothing for endless loops).
  void Complete();
  void Pause();
  void Play();
  // Back to the start values and playing; OnStart does not fire again.
  void Restart(bool includeDelay = true);
  // Back to the start values and paused.
  void Rewind(bool includeDelay = true);

  bool IsActive() const { return core_ && !core_->killed; }
  bool IsPlaying() const;
  bool IsComplete() const { return core_ && core_->complete; }
  // Seconds of one loop, or of all of them (infinite for endless loops).
  float Duration(bool includeLoops = true) const;
  // Seconds played, delay not counted.
  float Elapsed() const;
  int CompletedLoops() const;

  // Completes when the tween completes or is killed (at once when it already has).
  Task<> AwaitCompletion() const;

  // Kills every running tween of that target; returns how many.
  static int KillTweensOf(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  // Running tweens, not counting those inside sequences.
  static int ActiveCount();
  // The ease of new tweens: OutQuad unless changed.
  static Ease DefaultEase();
  static void SetDefaultEase(Ease ease);

  // Engine internals: the tween behind the handle.
  const std::shared_ptr<TweenCore>& core() const { return core_; }

 protected:
  explicit Tween(std::shared_ptr<TweenCore> core);
  // Registers a new tween with the frame loop.
  static Tween Start(std::shared_ptr<TweenCore> core);
  // The core when it may still be set up; logs why not otherwise.
  TweenCore* Settable(const char* what) const;
  TweenCore* Controllable(const char* what) const;
  Tween& SetCallback(std::function<void()> TweenCore::*slot, std::function<void()> fn);

  std::shared_ptr<TweenCore> core_;
};

template <class T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T end, float duration) {
  auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end);
  core->duration = duration > 0 ? duration : 0;
  return Start(std::move(core));
}

}  // namespace Engine
