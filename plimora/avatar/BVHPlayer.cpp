// One cycle: ten 50 ms steps into the clip's first pose (reaching 9/10; the clip's first frame does
// the rest), the clip, ten steps back to the captured pose. The blend waits are not cut short by a
// stop; each looks at its own playback's token when it wakes and then leaves the body alone.
#include "plimora/avatar/BVHPlayer.h"

#include "engine/async/TaskErrors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/BVHAnimationLoader.h"

namespace Plimora {

BVHPlayer::BVHPlayer() {
  jointRotations.fill(Engine::Quaternion::identity());
  jointPositions.fill(Engine::Vector3::zero());
}

// Of this class's own fields only isLoop carries over. A copy of a playing player starts idle, and
// Awake looks up its own components and joints.
BVHPlayer::BVHPlayer(const BVHPlayer& other) : Engine::Behaviour(other), isLoop(other.isLoop) {
  jointRotations.fill(Engine::Quaternion::identity());
  jointPositions.fill(Engine::Vector3::zero());
}

BVHPlayer::~BVHPlayer() = default;

// Each path is walked from the body's first child, so {4, 0, 3} means its child 4, that one's
// child 0, then child 3. The order is a contract: entry i is driven by entry i of the builder's
// startRotation and endRotation, so reordering the rows would turn the wrong joints.
const std::array<std::vector<int>, BVHPlayer::kJointCount>& BVHPlayer::JointPaths() {
  static const std::array<std::vector<int>, kJointCount> paths = {{
      {4, 0}, {4, 0, 3}, {4, 0, 3, 0}, {4, 0, 3, 0, 0}, {4, 0, 3, 0, 0, 0}, {4, 0, 4}, {4, 0, 4, 0},
      {4, 0, 4, 0, 0}, {4, 0, 4, 0, 0, 0}, {4, 0, 1}, {4, 0, 1, 1}, {4, 0, 1, 2}, {4, 0, 1, 2, 0},
      {4, 0, 1, 2, 0, 1}, {4, 0, 1, 3}, {4, 0, 1, 3, 0}, {4, 0, 1, 3, 0, 1},
  }};
  return paths;
}

BVHPlayer* BVHPlayer::GetOrCreateFromAvatar(Avatar* avatar) {
  if (!avatar || avatar->transform()->childCount() == 0) return nullptr;
  Engine::GameObject* body = avatar->transform()->GetChild(0)->gameObject();
  if (auto* player = body->GetComponent<BVHPlayer>()) return player;
  auto* player = body->AddComponent<BVHPlayer>();
  // Set just for a player added here; one found on the body keeps its own isLoop.
  player->isLoop = true;
  return player;
}

void BVHPlayer::Awake() {
  _animator = GetComponent<Engine::Animator>();
  bvhTools = GetComponent<BVHAnimationLoader>();
  // A body made without a builder gets one, so that a player added at run time can build clips.
  if (!bvhTools) bvhTools = gameObject()->AddComponent<BVHAnimationLoader>();
  _animation = GetComponent<Engine::Animation>();
  FindJoints();
}

void BVHPlayer::FindJoints() {
  _avatar = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  for (int i = 0; i < kJointCount; ++i) {
    Engine::Transform* at = _avatar.get();
    // After the first index that does not exist, at stays null through the rest of the path. The
    // joint is then stored as null, and PlayBVH refuses to start.
    for (int index : JointPaths()[std::size_t(i)]) at = at && index < at->childCount() ? at->GetChild(index) : nullptr;
    joints[std::size_t(i)] = at;
  }
}

// Disabling ends the playback and cancels its token, so a blend step still waiting returns without
// touching the joints.
void BVHPlayer::OnDisable() { StopBVH(); }

Engine::Status BVHPlayer::PlayBVH(const std::string& bvhFilePath) {
  if (isPlaying) return {};
  if (Engine::Status s = bvhTools->LoadAnimation(bvhFilePath); !s.ok()) return s;
  isLoop = true;
  // A load that succeeds but leaves no animation returns ok with nothing started, so a caller who
  // needs to know must ask IsPlaying.
  if (!bvhTools->IsAnimationLoaded()) return {};
  return PlayBVH();
}

// Every check comes before the first change, so a refusal leaves the animator and the joints as
// they were.
Engine::Status BVHPlayer::PlayBVH() {
  auto refuse = [](Engine::StatusCode code, std::string message) {
    Engine::Debug::LogError(message);
    return Engine::Status(code, std::move(message));
  };
  if (!bvhTools || !bvhTools->IsAnimationLoaded())
    return refuse(Engine::StatusCode::Unavailable, "BVH animation is not loaded");
  for (const auto& joint : joints)
    if (!joint)
      return refuse(Engine::StatusCode::Unavailable, "BVH player: the body has no joint at one of its 17 paths");
  // Joint i stands for the file's i-th joint: a motion of fewer joints cannot drive the body.
  if (bvhTools->startRotation.size() < std::size_t(kJointCount) ||
      bvhTools->endRotation.size() < std::size_t(kJointCount))
    return refuse(Engine::StatusCode::InvalidArgument,
                  "BVH player: the motion has " + std::to_string(bvhTools->startRotation.size()) +
                      " rotated joints, the body needs " + std::to_string(kJointCount));

  isPlaying = true;
  // Read before the speed is set to 0, since StopBVH puts this value back.
  prevAnimatorSpeed = _animator ? _animator->speed() : 1.0f;
  if (_animator) {
    _animator->SetSpeed(0);
    _animator->SetEnabled(false);
  }
  for (int i = 0; i < kJointCount; ++i) {
    // This is the captured pose: each cycle starts from it and blends back to it. It is taken once
    // per playback, not once per loop.
    jointRotations[std::size_t(i)] = joints[std::size_t(i)]->localRotation();
    jointPositions[std::size_t(i)] = joints[std::size_t(i)]->localPosition();
  }
  bvhStartRot.clear();
  bvhEndRot.clear();
  for (int i = 0; i < kJointCount; ++i) {
    bvhStartRot.push_back(bvhTools->startRotation[std::size_t(i)].second);
    bvhEndRot.push_back(bvhTools->endRotation[std::size_t(i)].second);
  }
  // Only joint 0's position is blended, and the builder lists the root's position first.
  Engine::Vector3 rootStart = jointPositions[0];
  // With no position in the motion, rootStart stays the captured position, so the first blend runs
  // between two equal points and joint 0 does not move.
  if (!bvhTools->startPosition.empty()) {
    rootStart = bvhTools->startPosition.front().second;
    rootStart.y += BVHAnimationLoader::kRootHeightOffset;
  }
  bvhStartPos = {rootStart};

  _animation = bvhTools->anim;
  _cts = std::make_unique<Engine::CancellationTokenSource>();
  // The number marks this run as the current one. If run 1 is stopped and run 2 started before run
  // 1 wakes, run 1 finds 1 against 2 and leaves run 2 alone.
  Run(_cts->Token(), ++playback_).Forget();
  return {};
}

Engine::Task<> BVHPlayer::Run(Engine::CancellationToken token, std::uint64_t playback) {
  // The component can be gone by the time the loop ends, so self is tested before playback_ is
  // read.
  Engine::Ref<BVHPlayer> self(this);
  try {
    co_await _LoopAnimation(token);
  } catch (const Engine::OperationCanceledException&) {
    Engine::Debug::Log("Animation canceled");
  }
  // A newer playback may have started since this one was stopped: it is not this one's to end.
  if (self && playback == playback_) StopBVH();
}

Engine::Task<> BVHPlayer::_LoopAnimation(Engine::CancellationToken token) {
  do {
    co_await transitionIE(token);
    // transitionIE returns quietly when cancelled. Throwing here keeps a stopped playback from
    // going round again while isLoop is still true, and takes it to the handler in Run.
    token.ThrowIfCancellationRequested();
  } while (isLoop);
}

// With towardsCaptured false, t = 0.1 is a tenth of the way from the captured pose to clipPose;
// with true, it is a tenth of the way back. clipPose must hold at least kJointCount entries.
void BVHPlayer::SetRotations(const std::vector<Engine::Quaternion>& clipPose, bool towardsCaptured, float t) {
  for (int i = 0; i < kJointCount; ++i) {
    const Engine::Quaternion captured = jointRotations[std::size_t(i)], pose = clipPose[std::size_t(i)];
    joints[std::size_t(i)]->SetLocalRotation(towardsCaptured ? Engine::Quaternion::Slerp(pose, captured, t)
                                                             : Engine::Quaternion::Slerp(captured, pose, t));
  }
}

Engine::Task<> BVHPlayer::transitionIE(Engine::CancellationToken token) {
  // At t = 0 this sets the captured rotations exactly. On later cycles it also covers the last
  // tenth that the blend back leaves open.
  SetRotations(bvhStartRot, false, 0);
  for (int c = 1;; ++c) {
    co_await Engine::Delay(kBlendStepSeconds);
    // This test must come before any use of the poses: StopBVH empties bvhStartRot and
    // bvhStartPos, which the lines below index.
    if (token.IsCancellationRequested()) co_return;
    if (c == kBlendSteps) break;
    const float t = float(c) / kBlendSteps;
    SetRotations(bvhStartRot, false, t);
    joints[0]->SetLocalPosition(Engine::Vector3::Lerp(jointPositions[0], bvhStartPos[0], t));
  }

  if (_animation) _animation->Play();
  const float length = _animation && _animation->clip() ? _animation->clip()->length() : 0.0f;
  // The length is cut to whole milliseconds: 1.2345 s becomes 1234 and waits 1.234 s. Unlike the
  // blend waits, this one takes the token. Without a clip the wait is zero and the blend back
  // follows.
  co_await Engine::Delay(double(static_cast<int>(length * 1000)) / 1000.0, token);
  if (token.IsCancellationRequested()) co_return;

  // The way back starts from where joint 0 stands after the clip, while the rotations start from
  // the builder's end pose.
  const Engine::Vector3 endPose = joints[0]->localPosition();
  SetRotations(bvhEndRot, true, 0);
  for (int c = 1;; ++c) {
    co_await Engine::Delay(kBlendStepSeconds);
    if (token.IsCancellationRequested() || c == kBlendSteps) co_return;
    const float t = float(c) / kBlendSteps;
    SetRotations(bvhEndRot, true, t);
    joints[0]->SetLocalPosition(Engine::Vector3::Lerp(endPose, jointPositions[0], t));
  }
}

void BVHPlayer::StopBVH() {
  // Makes a second stop harmless, including the call Run makes after a playback was already
  // stopped from outside.
  if (!isPlaying) return;
  if (_cts) _cts->Cancel();
  _cts.reset();
  isPlaying = false;
  if (_animator) {
    // The joints are not moved back to the captured pose here; the animator takes over from
    // wherever the cycle left them.
    _animator->SetEnabled(true);
    _animator->SetSpeed(prevAnimatorSpeed);
  }
  if (_animation) _animation->Stop();
  bvhStartRot.clear();
  bvhStartPos.clear();
  bvhEndRot.clear();
}

}  // namespace Plimora
