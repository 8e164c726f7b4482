// AnimatorOverrideController: a controller that runs the state machines of another controller with
// some of its clips replaced, found by the original clip's name or the clip itself (an emote
// played through the body's usual states). An Animator runs it like any controller. It takes the
// other controller's parameters and states as they stand when it is given; replacing a clip later
// takes effect at once, also in animators already running it. An asset held by std::shared_ptr;
// main thread only.
//
//   auto emote = std::make_shared<Engine::AnimatorOverrideController>(animator->runtimeAnimatorController());
//   emote->SetClip(emote->GetOverrides()[0].first, waveClip);   // the first clip
//   animator->SetRuntimeAnimatorController(emote);
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"

namespace Engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
 public:
  using ClipPair = std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>;

  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> controller);

  const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return base_; }
  // Drops the overrides of clips the new controller does not have. Animators running this
  // override take up the new states when it is set on them again.
  void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);

  // The clip playing in place of the controller's clip of that name, or null (the original plays;
  // an unknown name is logged as a warning).
  std::shared_ptr<AnimationClip> GetClip(std::string_view originalName) const;
  // Null puts the original back.
  void SetClip(std::string_view originalName, std::shared_ptr<AnimationClip> clip);
  void SetClip(const std::shared_ptr<AnimationClip>& original, std::shared_ptr<AnimationClip> clip);

  // Each clip of the controller (in its animationClips() order) with its override or null.
  const std::vector<ClipPair>& GetOverrides() const { return overrides_; }
  int overridesCount() const { return static_cast<int>(overrides_.size()); }

 private:
  ClipPair* Find(std::string_view originalName, const char* call);
  void Apply();

  std::shared_ptr<RuntimeAnimatorController> base_;
  std::vector<ClipPair> overrides_;
  // The original clip of every state, by layer and state index.
  std::vector<std::vector<std::shared_ptr<AnimationClip>>> originals_;
};

}  // namespace Engine
