/*
 * Works on private copies of the base controller's parameters and layers, so the base keeps its
 * own clips. Setting a base fills the copies, remembers each state's original clip and rebuilds
 * the pairs of original and replacement. Setting a base or changing a pair ends in Apply, which
 * recomputes the motion of every copied state from the remembered originals and not from the
 * current motions, so a clip can be replaced repeatedly or put back in any order.
 */
#include "engine/anim/AnimatorOverrideController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {

using ClipPair = AnimatorOverrideController::ClipPair;

// The pointer goes into the vector itself and holds only until the vector is resized or replaced.
ClipPair* SlotOf(std::vector<ClipPair>& pairs, const std::shared_ptr<AnimationClip>& original) {
  auto it = std::find_if(pairs.begin(), pairs.end(), [&](const ClipPair& p) { return p.first == original; });
  return it == pairs.end() ? nullptr : &*it;
}

}  // namespace

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller) {
  SetRuntimeAnimatorController(std::move(controller));
}

void AnimatorOverrideController::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
  std::vector<ClipPair> kept;
  base_ = std::move(controller);
  parameters_.clear();
  layers_.clear();
  originals_.clear();
  if (base_) {
    parameters_ = base_->parameters();
    layers_ = base_->layers();
    for (const AnimatorControllerLayer& layer : layers_) {
      auto& clips = originals_.emplace_back();
      for (const AnimatorState& state : layer.states) clips.push_back(state.motion);
    }
    // The old pairs must stay in overrides_ until this loop ends, because each clip looks up its
    // earlier override there.
    for (const auto& original : base_->animationClips()) {
      const ClipPair* old = SlotOf(overrides_, original);
      kept.emplace_back(original, old ? old->second : nullptr);
    }
  }
  overrides_ = std::move(kept);
  Apply();
}

AnimatorOverrideController::ClipPair* AnimatorOverrideController::Find(std::string_view originalName, const char* call) {
  // If two clips share a name, the first in order is found.
  for (ClipPair& p : overrides_)
    if (p.first->name() == originalName) return &p;
  Debug::LogWarning(std::string("AnimatorOverrideController.") + call + ": '" + name() + "' has no clip named '" +
                    std::string(originalName) + "'");
  return nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::GetClip(std::string_view originalName) const {
  const ClipPair* p = const_cast<AnimatorOverrideController*>(this)->Find(originalName, "GetClip");
  return p ? p->second : nullptr;
}

void AnimatorOverrideController::SetClip(std::string_view originalName, std::shared_ptr<AnimationClip> clip) {
  if (ClipPair* p = Find(originalName, "SetClip")) {
    p->second = std::move(clip);
    Apply();
  }
}

void AnimatorOverrideController::SetClip(const std::shared_ptr<AnimationClip>& original,
                                         std::shared_ptr<AnimationClip> clip) {
  ClipPair* slot = SlotOf(overrides_, original);
  if (!slot) {
    Debug::LogWarning("AnimatorOverrideController.SetClip: the clip is not one of '" + name() + "'");
    return;
  }
  slot->second = std::move(clip);
  Apply();
}

// Writes the clip each state plays into the copied states, so animators read them as they would
// any controller's.
void AnimatorOverrideController::Apply() {
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    for (std::size_t s = 0; s < layers_[l].states.size(); ++s) {
      // originals_ was filled from layers_ in one pass, so the same two indices fit both.
      const std::shared_ptr<AnimationClip>& original = originals_[l][s];
      const ClipPair* slot = SlotOf(overrides_, original);
      // With the pair (Idle, null) the state gets Idle back, whatever it played before.
      layers_[l].states[s].motion = slot && slot->second ? slot->second : original;
    }
  }
}

}  // namespace Engine
