// AnimationClip: keyed curves on properties of an object tree (Transform channels, active flags,
// component floats) and events at times. An asset held by std::shared_ptr; players (Animator
// states, the legacy Animation component) share it. Main thread only.
//
//   auto wave = std::make_shared<Engine::AnimationClip>("Wave");
//   wave->SetCurve<Engine::Transform>("Hips/Spine/RightArm", "localRotation.z", curve);
//   wave->SetCurve<Engine::GameObject>("Hips/Spine/RightArm/Flag", "m_IsActive", visible);
//   wave->AddEvent({0.5f, "InvokeFrameEvent", "", 0.0f, 1});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimatedFloatTarget.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/CurveBinding.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {

class AnimationClip : public Object {
 public:
  explicit AnimationClip(std::string name = "") : Object(std::move(name)) {}
  AnimationClip(const AnimationClip&) = default;

  // T is Transform (channel names as in CurveBinding), GameObject ("m_IsActive"), or a component
  // type that is an AnimatedFloatTarget. A curve for the same binding replaces the old one; an
  // unknown Transform or GameObject property is refused with a warning.
  template <class T>
  void SetCurve(std::string relativePath, std::string property, AnimationCurve curve);
  void SetCurve(CurveBinding binding, AnimationCurve curve);
  void ClearCurves() {
    curves_.clear();
    ++curvesVersion_;
  }
  const std::vector<std::pair<CurveBinding, AnimationCurve>>& curves() const { return curves_; }
  // Grows when curves are added or removed (not when their keys change): players rebind then.
  std::uint64_t curvesVersion() const { return curvesVersion_; }

  // The time of the last key of any curve (0 without curves).
  float length() const;
  float frameRate() const { return frameRate_; }
  void SetFrameRate(float rate) { frameRate_ = rate; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }
  // Made for the legacy Animation component rather than for Animator states.
  bool legacy() const { return legacy_; }
  void SetLegacy(bool legacy) { legacy_ = legacy; }

  // Kept in time order (events of one time in the order added).
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent event);
  void SetEvents(std::vector<AnimationEvent> events);

  // Where the four rotation curves of a path have keys at the same times, flips the sign of each
  // key quaternion that points away from the one before, so that blending takes the short way.
  void EnsureQuaternionContinuity();
  // Poses the tree under root as the clip has it at `time` seconds (no events).
  void SampleAnimation(GameObject* root, float time) const;

 private:
  std::vector<std::pair<CurveBinding, AnimationCurve>> curves_;
  std::vector<AnimationEvent> events_;
  std::uint64_t curvesVersion_ = 0;
  float frameRate_ = 60.0f;
  WrapMode wrapMode_ = WrapMode::Default;
  bool legacy_ = false;
};

template <class T>
void AnimationClip::SetCurve(std::string relativePath, std::string property, AnimationCurve curve) {
  CurveBinding b;
  b.path = std::move(relativePath);
  b.property = std::move(property);
  if constexpr (std::is_base_of_v<Transform, T>) {
    b.kind = CurveTargetKind::Transform;
    b.channel = CurveBinding::ParseChannel(b.property);
  } else if constexpr (std::is_same_v<T, GameObject>) {
    b.kind = CurveTargetKind::GameObject;
  } else {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<AnimatedFloatTarget, T>,
                  "SetCurve<T>: T must be Transform, GameObject or a component that is an AnimatedFloatTarget");
    b.kind = CurveTargetKind::Component;
    b.type = typeid(T);
    b.find = [](GameObject& go) -> AnimatedFloatTarget* { return go.GetComponent<T>(); };
  }
  SetCurve(std::move(b), std::move(curve));
}

}  // namespace Engine
