// AnimationAssetFile: the files of animation assets in bundles and resource folders, JSON texts:
//   .anim  {"frameRate": 60, "wrapMode": "Loop", "legacy": false,
//           "curves": [{"path": "Hips/Arm", "type": "Transform", "property": "localRotation.z",
//                       "keys": [[0, 0], [0.5, 1, 0, 0]], "preWrapMode": "ClampForever"}],
//           "events": [{"time": 0.5, "functionName": "Hit", "intParameter": 1}]}
//          (keys: time and value, then optionally the in and out slopes; "type" is "Transform" or
//          "GameObject", whose one property is "m_IsActive")
//   .controller  {"parameters": [{"name": "Run", "type": "Bool"}],
//                 "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "idle", "loop": true,
//                   "transitions": [{"destination": "Run", "conditions": [{"mode": "If", "parameter": "Run"}]}]}],
//                   "anyStateTransitions": [...]}]}
//   .overrideController  {"controller": "body", "overrides": [{"original": "Idle", "clip": "wave"}]}
// Names of other assets (a state's motion, the controller overridden, an override's clip) are looked
// up as a load by that name would find them, through the resolver the caller gives, so a bundle's
// controller and its clips share one clip object. Anything that does not fit (unknown names of
// modes and types, a transition to no state, a condition on no parameter, an asset missing or of
// another type) is refused with a Status. Stateless; main thread only.
//
//   auto controller = Engine::AnimationAssetFile::ReadController(text, "body", resolve);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/core/Object.h"

namespace Engine {

class AnimationClip;
class AnimatorOverrideController;
class RuntimeAnimatorController;

// The asset a name loads, or null.
using AssetResolver = std::function<std::shared_ptr<Object>(std::string_view name)>;

class AnimationAssetFile {
 public:
  static Result<std::shared_ptr<AnimationClip>> ReadClip(std::string_view json, std::string name);
  static Result<std::shared_ptr<RuntimeAnimatorController>> ReadController(std::string_view json, std::string name,
                                                                           const AssetResolver& resolve);
  static Result<std::shared_ptr<AnimatorOverrideController>> ReadOverrideController(std::string_view json,
                                                                                    std::string name,
                                                                                    const AssetResolver& resolve);
};

}  // namespace Engine
