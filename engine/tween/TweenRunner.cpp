/*
 * Keeps the list of tweens and steps them once per frame from a hook that the first use installs.
 * A step advances the playing top-level tweens by their frame time, drops the killed ones and
 * those taken into a sequence, then runs the work deferred meanwhile. A tween killed outside a
 * step stays listed until the next one, so counting filters it out.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct RunnerState {
  std::vector<std::shared_ptr<TweenCore>> tweens;
  std::vector<std::function<void()>> deferred;
  bool stepping = false;
  Ease defaultEase = Ease::OutQuad;
};

RunnerState& TweenRunnerData();

void Step() {
  RunnerState& s = TweenRunnerData();
  s.stepping = true;
  const std::int64_t frame = Time::frameCount();
  const std::size_t n = s.tweens.size();  // tweens made by callbacks start next frame anyway
  for (std::size_t i = 0; i < n; ++i) {
    // A copy of the pointer: a callback may add a tween and move the vector's storage.
    std::shared_ptr<TweenCore> t = s.tweens[i];
    if (t->killed || t->parent) continue;
    // Checked before playing, so a paused tween whose target is gone is ended too.
    if (t->TargetGone()) {
      t->KillSilently();
      continue;
    }
    if (!t->playing || t->heldFrame >= frame) continue;
    t->Goto(t->position + (t->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()));
  }
  std::erase_if(s.tweens, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->parent; });
  // Cleared first, so a Defer made by the deferred work itself runs at once.
  s.stepping = false;
  while (!s.deferred.empty()) {
    auto work = std::move(s.deferred);
    for (auto& fn : work) fn();
  }
}

RunnerState& TweenRunnerData() {
  static RunnerState state;
  static bool hooked = [] {
    AddFrameHook(FrameHook::AfterUpdate, Step);
    // A reset drops the tweens without killing them, so no OnKill fires, and the default ease is
    // OutQuad again.
    AddResetHook([] { state = RunnerState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

template <class Pred>
int KillWhere(Pred&& which, bool complete) {
  // Kills can make or kill other tweens through callbacks: walk a copy.
  auto tweens = TweenRunnerData().tweens;
  int killed = 0;
  for (auto& t : tweens) {
    if (t->killed || t->parent || !which(*t)) continue;
    // With autoKill this normally kills the tween already; the Kill below then does nothing, and
    // the tween is still counted.
    if (complete && t->loops >= 0) t->Goto(t->FullDuration());
    t->Kill();
    ++killed;
  }
  return killed;
}

}  // namespace

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) { TweenRunnerData().tweens.push_back(std::move(tween)); }

int TweenRunner::KillTweensOf(const Object* target, bool complete) {
  if (!target) return 0;
  return KillWhere([&](const TweenCore& t) { return t.hasTarget && t.target.get() == target; }, complete);
}

int TweenRunner::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}

std::size_t TweenRunner::ActiveCount() {
  return static_cast<std::size_t>(
      std::count_if(TweenRunnerData().tweens.begin(), TweenRunnerData().tweens.end(), [](const auto& t) { return !t->killed && !t->parent; }));
}

void TweenRunner::Defer(std::function<void()> fn) {
  if (TweenRunnerData().stepping) {
    TweenRunnerData().deferred.push_back(std::move(fn));
  } else {
    fn();
  }
}

Ease TweenRunner::defaultEase() { return TweenRunnerData().defaultEase; }
void TweenRunner::SetDefaultEase(Ease ease) { TweenRunnerData().defaultEase = ease; }

}  // namespace Engine
