// AnimationCurve: a float over time given by keys (time, value, incoming and outgoing slope) and
// cubic Hermite segments between them; before the first and after the last key it wraps as its
// pre and post modes say. A plain value type; any thread.
//
//   auto fade = Engine::AnimationCurve::EaseInOut(0, 1, 0.5f, 0);
//   float alpha = fade.Evaluate(0.25f);   // 0.5, halfway down the S
#pragma once

#include <vector>

#include "engine/anim/WrapMode.h"

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per second) arriving at and leaving the key; an infinite slope holds the value
  // of the segment's first key (a step).
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v) : time(t), value(v) {}
  constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line through two keys.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends, an S between.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 without keys; the key's value with one.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }
  // Inserted in time order with zero slopes; -1 (nothing added) when a key has that time.
  int AddKey(float time, float value);
  int AddKey(Keyframe key);
  // Replaces key `index`; returns where it lands once sorted, -1 for a bad index or a taken time.
  int MoveKey(int index, Keyframe key);
  void RemoveKey(int index);

  WrapMode preWrapMode() const { return pre_; }
  void SetPreWrapMode(WrapMode mode) { pre_ = mode; }
  WrapMode postWrapMode() const { return post_; }
  void SetPostWrapMode(WrapMode mode) { post_ = mode; }

 private:
  float WrapTime(float time) const;

  std::vector<Keyframe> keys_;
  WrapMode pre_ = WrapMode::ClampForever;
  WrapMode post_ = WrapMode::ClampForever;
};

}  // namespace Engine
