/*
 * Builds, edits and evaluates keyed curves. Every edit leaves the keys sorted by time, which the
 * binary searches in AddKey and Evaluate depend on. Evaluate first maps the time into the key
 * range through WrapTime, then blends the two surrounding keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero below, so the curve becomes one key and v1 is dropped.
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
  return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  if (t0 == t1) return AnimationCurve({Keyframe(t0, value)});
  return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), ByTime);
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

int AnimationCurve::AddKey(Keyframe key) {
  // Finds the first key at or after the new time, so a key with the same time can only be the one
  // found.
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= length()) return -1;
  const Keyframe old = keys_[static_cast<std::size_t>(index)];
  // Removed before the insert so that a key can keep its own time; if the new time is taken, the
  // old key goes back.
  RemoveKey(index);
  const int landed = AddKey(key);
  if (landed < 0) AddKey(old);
  return landed;
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

// Needs at least one key; Evaluate returns early when there are none.
float AnimationCurve::WrapTime(float time) const {
  const float first = keys_.front().time, last = keys_.back().time, span = last - first;
  const bool before = time < first;
  if ((!before && time <= last) || span <= 0.0f) return time;
  const WrapMode mode = before ? pre_ : post_;
  // floor also handles times before the first key: with keys from 1 to 3, time 0.5 gives
  // floor(-0.25) = -1 and lands on 2.5.
  if (mode == WrapMode::Loop) return first + (time - first - span * std::floor((time - first) / span));
  if (mode == WrapMode::PingPong) {
    const float phase = std::fmod(std::fabs(time - first), 2.0f * span);
    return first + (phase <= span ? phase : 2.0f * span - phase);
  }
  return time;  // the ends hold their values
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  time = WrapTime(time);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above leave time strictly inside the range, so both neighbours exist and dt is
  // above zero.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), ByTime);
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  // Tested before the blend, where an infinite slope would give infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float dt = b.time - a.time;
  const float t = (time - a.time) / dt, t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
