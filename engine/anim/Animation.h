// Animation: the legacy clip player: named clips, a default clip that can play by itself when the
// component is enabled, and one playing clip at a time, advanced each frame after Update with
// its wrap mode (once, loop, ping-pong, clamp forever). Fires the clips' events on the object's
// AnimationEventReceivers. Owned by its GameObject. Main thread only.
//
//   auto* player = avatar->AddComponent<Engine::Animation>();
//   player->AddClip(clip, clip->name());
//   player->SetClip(clip);
//   player->Play(clip->name());
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// One clip of an Animation and how it plays.
struct AnimationState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0.0f;  // seconds
  float speed = 1.0f;
  WrapMode wrapMode = WrapMode::Default;
  bool enabled = false;  // playing
  float weight = 1.0f;

  float length() const { return clip ? clip->length() : 0.0f; }
  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
};

class Animation : public Behaviour {
 public:
  Animation() = default;
  // Clips and settings; nothing plays in the copy until it starts.
  Animation(const Animation& other);

  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AnimationClip> clip) { clip_ = std::move(clip); }
  bool playAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool on) { playAutomatically_ = on; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // A clip under a name; the same name replaces the old clip.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string newName);
  void RemoveClip(std::string_view name);
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // Null for an unknown name.
  AnimationState* GetState(std::string_view name);

  // The default clip (added under its own name when missing). False without one.
  bool Play();
  // Stops the others; a clip that already plays goes on from where it is. False (with a warning)
  // for an unknown name.
  bool Play(std::string_view name);
  // Stopping rewinds.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // One step of deltaTime seconds; the frame loop calls it.
  void Step(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  WrapMode EffectiveWrap(const AnimationState& s) const;
  void StepState(AnimationState& s, float deltaTime);

  std::shared_ptr<AnimationClip> clip_;
  bool playAutomatically_ = true;
  WrapMode wrapMode_ = WrapMode::Default;
  std::vector<AnimationState> states_;
  PoseBinder binder_;
};

}  // namespace Engine
