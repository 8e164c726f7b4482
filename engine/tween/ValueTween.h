// ValueTween<T>: a tween of one value read and written through a getter and a setter (floats,
// vectors, colours; rotations slerp). Start values are read when the tween starts, after its
// delay. Engine internals of engine/tween (Tween::To and the shortcuts make them). Main thread only.
#pragma once

#include <functional>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// How a type interpolates; vector-like types (+, -, * float) work as they are.
template <class T>
struct TweenMath {
  static T Interpolate(const T& a, const T& b, float t) { return a + (b - a) * t; }
  // `value` moved on by k whole steps of (b - a): incremental loops.
  static T Shift(const T& value, const T& a, const T& b, int k) { return value + (b - a) * static_cast<float>(k); }
  static T Relative(const T& start, const T& by) { return start + by; }
};

template <>
struct TweenMath<Quaternion> {
  static Quaternion Interpolate(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
  static Quaternion Shift(Quaternion value, Quaternion a, Quaternion b, int k) {
    const Quaternion step = b * Quaternion::Inverse(a);
    for (int i = 0; i < k; ++i) value = step * value;
    return value;
  }
  static Quaternion Relative(Quaternion start, Quaternion by) { return start * by; }
};

template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(end) {}

  bool ApplyFrom(bool relativeFrom) override {
    const T now = getter_();
    start_ = relativeFrom ? TweenMath<T>::Relative(now, endArg_) : endArg_;
    end_ = now;
    captured_ = true;
    setter_(start_);
    return true;
  }

 protected:
  void Startup() override {
    if (captured_) return;
    start_ = getter_();
    end_ = relative ? TweenMath<T>::Relative(start_, endArg_) : endArg_;
    captured_ = true;
  }

  void Render(int c, double at) override {
    double f = duration > 0 ? at / duration : 1;
    if (loopType == LoopType::Yoyo && (c & 1)) f = 1 - f;
    const float e = Eased(f);
    T a = start_, b = end_;
    if (loopType == LoopType::Incremental && c > 0) {
      a = TweenMath<T>::Shift(start_, start_, end_, c);
      b = TweenMath<T>::Shift(end_, start_, end_, c);
    }
    // The ends are exact: a + (b - a) need not give back b in floats.
    setter_(e == 1 ? b : e == 0 ? a : TweenMath<T>::Interpolate(a, b, e));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endArg_;
  T start_{};
  T end_{};
  bool captured_ = false;
};

}  // namespace Engine
