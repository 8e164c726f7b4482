// TweenRunner: the list of running tweens, stepped once per frame by an AfterUpdate hook (scaled or
// unscaled frame time, as each tween asks), and the kills by target. Engine internals of
// engine/tween; main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace Engine {

class TweenRunner {
 public:
  static void Add(std::shared_ptr<TweenCore> tween);
  static int KillTweensOf(const Object* target, bool complete);
  static int KillAll(bool complete);
  // Tweens in the list that are not killed (nested ones are their sequence's).
  static std::size_t ActiveCount();
  // Runs fn after the frame's step when called inside it (awaiters resume outside the loop), else now.
  static void Defer(std::function<void()> fn);
  static Ease defaultEase();
  static void SetDefaultEase(Ease ease);
};

}  // namespace Engine
