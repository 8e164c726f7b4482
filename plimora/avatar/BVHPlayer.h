// BVHPlayer: plays a motion file on an avatar's body: builds its clip through the sibling
// BVHAnimationLoader, stops the animator, blends 17 joints of the body model from their pose into
// the clip's first frame over ten 50 ms steps, plays the clip, blends back from its last frame, and
// repeats until StopBVH, which hands the body back to the animator. Lives on the body object with
// the animator and the builder. Owned by its GameObject; main thread only.
//
//   BVHPlayer* player = BVHPlayer::GetOrCreateFromAvatar(avatar);
//   if (Engine::Status s = player->PlayBVH(path); !s.ok()) ShowError(s.message());
//   ...
//   player->StopBVH();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Status.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Plimora {

class Avatar;
class BVHAnimationLoader;

class BVHPlayer : public Engine::Behaviour {
 public:
  static constexpr int kJointCount = 17;
  static constexpr int kBlendSteps = 10;
  static constexpr double kBlendStepSeconds = 0.05;

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<BVHAnimationLoader> bvhTools;
  Engine::Ref<Engine::Animation> _animation;
  float prevAnimatorSpeed = 1;
  Engine::Ref<Engine::Transform> _avatar;
  std::array<Engine::Ref<Engine::Transform>, kJointCount> joints;
  std::array<Engine::Quaternion, kJointCount> jointRotations;
  std::array<Engine::Vector3, kJointCount> jointPositions;
  std::vector<Engine::Quaternion> bvhStartRot, bvhEndRot;
  std::vector<Engine::Vector3> bvhStartPos;
  bool isLoop = false;

  BVHPlayer();
  BVHPlayer(const BVHPlayer& other);
  ~BVHPlayer() override;

  // The player on the avatar's body (its first child), added when missing (then looping).
  static BVHPlayer* GetOrCreateFromAvatar(Avatar* avatar);
  // The child-index path of each joint below the body's first child.
  static const std::array<std::vector<int>, kJointCount>& JointPaths();

  bool IsPlaying() const { return isPlaying; }
  // Ignored while playing; the builder's failures come back and nothing starts.
  Engine::Status PlayBVH(const std::string& bvhFilePath);
  // Starts the cycle and returns at once; refused (logged, nothing starts) without a clip, without
  // the body model's joints, or for a clip of fewer joints than the player blends.
  Engine::Status PlayBVH();
  void StopBVH();

  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Task<> Run(Engine::CancellationToken token, std::uint64_t playback);
  Engine::Task<> _LoopAnimation(Engine::CancellationToken token);
  Engine::Task<> transitionIE(Engine::CancellationToken token);
  void SetRotations(const std::vector<Engine::Quaternion>& from, bool towardsCaptured, float t);
  void FindJoints();

  bool isPlaying = false;
  std::unique_ptr<Engine::CancellationTokenSource> _cts;
  std::uint64_t playback_ = 0;
};

}  // namespace Plimora
