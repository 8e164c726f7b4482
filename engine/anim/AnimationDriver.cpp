/*
 * Keeps the lists of registered players and steps them from frame loop hooks. The first access to
 * the shared state installs the hooks; after that each step copies a list and updates the players
 * that are alive and enabled. Animators run before Animations, and an animator is stepped by
 * either the frame or the fixed step, depending on its update mode.
 */
#include "engine/anim/AnimationDriver.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct AnimationDriverState {
  std::vector<Ref<Animator>> animators;
  std::vector<Ref<Animation>> animations;
};

void StepFrame();
void StepFixed();

AnimationDriverState& AnimationDriverData() {
  static AnimationDriverState s;
  // The static initializer runs once, so the hooks are added a single time. A reset empties the
  // lists but leaves the hooks in place.
  static bool hooked = [] {
    AddFrameHook(FrameHook::AfterUpdate, StepFrame, 0);
    AddFrameHook(FrameHook::FixedStep, StepFixed, 0);
    AddResetHook([] { AnimationDriverData() = AnimationDriverState(); });
    return true;
  }();
  (void)hooked;
  return s;
}

// Snapshots: a step may enable, disable or destroy players.
void StepFrame() {
  const std::vector<Ref<Animator>> animators = AnimationDriverData().animators;
  for (const Ref<Animator>& a : animators) {
    // Checked for each entry just before its update, since an earlier player in this loop may have
    // disabled or destroyed it.
    if (!a || !a->isActiveAndEnabled() || a->updateMode() == AnimatorUpdateMode::AnimatePhysics) continue;
    a->Update(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  const std::vector<Ref<Animation>> animations = AnimationDriverData().animations;
  for (const Ref<Animation>& a : animations)
    if (a && a->isActiveAndEnabled()) a->Step(Time::deltaTime());
}

void StepFixed() {
  const std::vector<Ref<Animator>> animators = AnimationDriverData().animators;
  for (const Ref<Animator>& a : animators)
    if (a && a->isActiveAndEnabled() && a->updateMode() == AnimatorUpdateMode::AnimatePhysics)
      a->Update(Time::deltaTime());
}

template <class T>
void Erase(std::vector<Ref<T>>& list, T* item) {
  // Also drops references whose object is gone, so dead entries are cleared out whenever a player
  // of that type is removed.
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

}  // namespace

void AnimationDriver::Add(Animator* animator) { AnimationDriverData().animators.emplace_back(animator); }
void AnimationDriver::Remove(Animator* animator) { Erase(AnimationDriverData().animators, animator); }
void AnimationDriver::Add(Animation* animation) { AnimationDriverData().animations.emplace_back(animation); }
void AnimationDriver::Remove(Animation* animation) { Erase(AnimationDriverData().animations, animation); }

}  // namespace Engine
