/*
 * Edits a clip's curves and events, and poses an object tree from them. Both lists keep rules that
 * readers lean on: one curve per binding, and events sorted by time. Sampling goes through a
 * PoseBinder and an AnimationPose made for that call, so it keeps no bindings between calls.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/anim/AnimationPose.h"
#include "engine/core/Log.h"

namespace Engine {

void AnimationClip::SetCurve(CurveBinding binding, AnimationCurve curve) {
  const bool unknownTransform = binding.kind == CurveTargetKind::Transform && binding.channel == TransformChannel::None;
  const bool unknownObject = binding.kind == CurveTargetKind::GameObject && binding.property != "m_IsActive";
  // A component binding without `find` is refused here because PoseBinder calls `find` without
  // testing it.
  if (unknownTransform || unknownObject || (binding.kind == CurveTargetKind::Component && !binding.find)) {
    Debug::LogWarning("AnimationClip.SetCurve on '" + name() + "': property '" + binding.property +
                      "' cannot be animated");
    return;
  }
  for (auto& [existing, old] : curves_) {
    if (existing == binding) {
      // The binding keeps its place in the list, so slots cached by PoseBinder still fit and
      // curvesVersion_ stays as it is.
      old = std::move(curve);
      return;
    }
  }
  curves_.emplace_back(std::move(binding), std::move(curve));
  ++curvesVersion_;
}

float AnimationClip::length() const {
  float last = 0.0f;
  for (const auto& [binding, curve] : curves_)
    if (!curve.keys().empty()) last = std::max(last, curve.keys().back().time);
  return last;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  events_ = std::move(events);
}

void AnimationClip::EnsureQuaternionContinuity() {
  // The x, y, z and w curves of each path's rotation.
  std::map<std::string, std::array<AnimationCurve*, 4>> rotations;
  for (auto& [binding, curve] : curves_) {
    // Relies on RotationX to RotationW being consecutive enum values in x, y, z, w order.
    if (binding.kind != CurveTargetKind::Transform || binding.channel < TransformChannel::RotationX ||
        binding.channel > TransformChannel::RotationW)
      continue;
    rotations[binding.path][static_cast<int>(binding.channel) - static_cast<int>(TransformChannel::RotationX)] =
        &curve;
  }
  for (auto& [path, c] : rotations) {
    if (!c[0] || !c[1] || !c[2] || !c[3]) continue;
    std::array<std::vector<Keyframe>, 4> keys = {c[0]->keys(), c[1]->keys(), c[2]->keys(), c[3]->keys()};
    const std::size_t n = keys[0].size();
    bool aligned = true;
    for (const auto& k : keys) {
      if (k.size() != n) aligned = false;
      for (std::size_t i = 0; aligned && i < n; ++i) aligned = k[i].time == keys[0][i].time;
    }
    if (!aligned) continue;
    // Flips are made in place, so each key is compared with its already corrected predecessor and
    // one flip carries on down the chain.
    for (std::size_t i = 1; i < n; ++i) {
      float dot = 0.0f;
      for (const auto& k : keys) dot += k[i].value * k[i - 1].value;
      if (dot >= 0.0f) continue;
      // Negating all four values leaves the rotation unchanged; the slopes must turn with them or
      // the segments would bend the wrong way.
      for (auto& k : keys) k[i].value = -k[i].value, k[i].inTangent = -k[i].inTangent, k[i].outTangent = -k[i].outTangent;
    }
    for (int a = 0; a < 4; ++a) c[a]->SetKeys(std::move(keys[a]));
  }
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
  if (!root) return;
  PoseBinder binder;
  AnimationPose pose;
  pose.AddClip(*this, time, binder);
  binder.Apply(*root, pose);
}

}  // namespace Engine
