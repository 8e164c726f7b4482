// Animator: plays a RuntimeAnimatorController on its object's tree: keeps the parameter values,
// runs each layer's state machine (transitions by conditions and exit time, Play and CrossFade
// by name or hash), blends the states' clips onto the transforms and fires their events on the
// object's AnimationEventReceivers. Advanced once per frame after Update (FrameHook::AfterUpdate)
// with scaled or unscaled time, or in the fixed step. Names travel as StringToHash values.
// Owned by its GameObject. Main thread only.
//
//   auto* animator = body->AddComponent<Engine::Animator>();
//   animator->SetRuntimeAnimatorController(controller);
//   static const int kRun = Engine::Animator::StringToHash("Run");
//   animator->SetBool(kRun, true);
//   animator->SetTrigger("Jump");               // consumed by the transition it starts
//   if (animator->GetCurrentAnimatorStateInfo(0).IsName("Jump")) ...
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorLayerPlayer.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Behaviour {
 public:
  Animator() = default;
  // Settings, controller and avatar; the copy starts from the controller's defaults.
  Animator(const Animator& other);

  // The CRC-32 (IEEE, of the UTF-8 bytes) as a signed 32-bit number: the same in every process,
  // so hashes can be sent over the network. StringToHash("123456789") == -873187034.
  static int StringToHash(std::string_view name);

  const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Puts back what the old controller animated, then starts the new one from its defaults.
  void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  void SetAvatar(std::shared_ptr<Avatar> avatar) { avatar_ = std::move(avatar); }
  bool isHuman() const { return avatar_ && avatar_->isHuman(); }
  // The mapped bone of a humanoid avatar, or null.
  Transform* GetBoneTransform(HumanBodyBones bone) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool applyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
  // Without it, disabling the animator (or its object) starts it from the defaults when enabled again.
  bool keepAnimatorStateOnDisable() const { return keepState_; }
  void SetKeepAnimatorStateOnDisable(bool keep) { keepState_ = keep; }

  // Parameters by name or hash; an unknown name or the wrong kind is logged as a warning.
  std::vector<AnimatorControllerParameter> parameters() const;
  int parameterCount() const { return static_cast<int>(params_.values().size()); }
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  // Stays set until a transition that tests it is taken, or it is reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  void ResetAllTriggers();

  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  // The base layer stays at weight 1.
  void SetLayerWeight(int layer, float weight);

  // Jumps to a state at the next step (layer -1: the first layer that has it). Without a time a
  // state that already plays goes on; with one it restarts there.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
  // Blends to a state over a share of the current state's length, or over seconds.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = Mathf::NegativeInfinity);
  void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = Mathf::NegativeInfinity);
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1, float normalizedTimeOffset = 0);
  void CrossFadeInFixedTime(int stateNameHash, float seconds, int layer = -1, float normalizedTimeOffset = 0);
  bool HasState(int layer, int stateNameHash) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // One step by deltaTime seconds (times speed()); the frame loop calls it.
  using Behaviour::Update;
  void Update(float deltaTime);
  // Puts back every animated value, finds the targets again and starts from the defaults.
  void Rebind();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Build();
  void Sync();
  AnimatorParameters::Value* Param(int id, AnimatorControllerParameterType type, const char* call);
  const AnimatorParameters::Value* Param(int id, AnimatorControllerParameterType type, const char* call) const;
  void Request(int hash, int layer, const char* call, float time, bool crossFade, float seconds, bool normalized);
  const AnimatorControllerLayer* LayerAt(int layer) const;

  std::shared_ptr<RuntimeAnimatorController> controller_;
  std::shared_ptr<Avatar> avatar_;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool applyRootMotion_ = false;
  bool keepState_ = false;
  bool resetOnEnable_ = false;
  AnimatorParameters params_;
  std::vector<AnimatorLayerPlayer> layers_;
  PoseBinder binder_;
  // Kept between steps to reuse their storage.
  AnimationPose pose_;
  AnimationPose layerPose_;
  std::vector<PlayedSpan> spans_;
};

}  // namespace Engine
