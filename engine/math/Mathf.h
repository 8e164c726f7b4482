// Mathf: the engine's scalar helpers in single precision (angles in degrees, banker's rounding,
// the critically damped SmoothDamp). Stateless free functions; any thread may call them.
//
//   float velocity = 0.0f;
//   x = Engine::Mathf::SmoothDamp(x, target, velocity, 0.3f, Engine::Mathf::Infinity, dt);
//   int cell = Engine::Mathf::RoundToInt(x / 0.25f);
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace Engine::Mathf {

inline constexpr float PI = 3.14159274f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// The smallest positive float (a denormal), as the engine defines it.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// Templates so that Clamp(x, 0, 1) with a float x clamps as float, like the engine's overloads.
template <class T>
  requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
template <class T>
  requires std::is_arithmetic_v<T>
constexpr T Min(T a, std::type_identity_t<T> b) { return a < b ? a : b; }
template <class T>
  requires std::is_arithmetic_v<T>
constexpr T Max(T a, std::type_identity_t<T> b) { return a > b ? a : b; }
// Empty lists give 0, as the engine does.
template <class T>
  requires std::is_arithmetic_v<T>
constexpr T Min(std::initializer_list<T> values) {
  if (values.size() == 0) return T{};
  T m = *values.begin();
  for (T v : values) m = v < m ? v : m;
  return m;
}
template <class T>
  requires std::is_arithmetic_v<T>
constexpr T Max(std::initializer_list<T> values) {
  if (values.size() == 0) return T{};
  T m = *values.begin();
  for (T v : values) m = v > m ? v : m;
  return m;
}
template <class T>
  requires std::is_arithmetic_v<T>
constexpr T Abs(T value) { return value < T{} ? -value : value; }

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
// 1 for zero, never 0.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float power) { return std::exp(power); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
// Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2); nearbyint does so in the
// default rounding mode, which nothing in this program changes.
inline float Round(float f) { return std::nearbyint(f); }
inline int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

inline bool Approximately(float a, float b) {
  return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// t wrapped into [0, length].
inline float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}
// Shortest signed difference between two angles, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards target; never overshoots it. currentVelocity carries the
// spring's state between frames.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
inline float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                    deltaTime);
}

// The spring's per-step decay, exp(-omega * dt) by its Taylor approximation, shared by the vector forms.
constexpr float SmoothDampDecay(float omegaDeltaTime) {
  float x = omegaDeltaTime;
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
// Smallest power of two not below value; 0 for value <= 0.
int NextPowerOfTwo(int value);
// Ties go to the larger power (3 -> 4).
int ClosestPowerOfTwo(int value);

}  // namespace Engine::Mathf
