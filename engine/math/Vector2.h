// Vector2: a 2D point or direction in single precision, a plain value type.
// Any thread may use it; equality is the engine's approximate one (difference shorter than 1e-5).
//
//   Engine::Vector2 p = Engine::Vector2::MoveTowards(p, target, speed * dt);
//   float turn = Engine::Vector2::SignedAngle(Engine::Vector2::up(), p);  // counter-clockwise > 0
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <iosfwd>
#include <string>

#include "engine/math/FloatText.h"
#include "engine/math/Mathf.h"

namespace Engine {

// Small enough to pass by value, as the operations here do. The binary operators are hidden
// friends, found only when an operand is itself a Vector2.
struct Vector2 {
  // A length, not a square: normalized() compares it with the magnitude, while operator== squares
  // it first.
  static constexpr float kEpsilon = 0.00001f;
  // Lower bound on the product of two lengths, below which Angle returns 0 instead of dividing.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  float& operator[](int i) {
    // With NDEBUG the check disappears, and an index other than 0 then reads y.
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 2);
    return i == 0 ? x : y;
  }

  // Spares the square root; compare it with a squared limit, as ClampMagnitude does.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const;
  // A vector no longer than kEpsilon becomes zero rather than keeping its value.
  void Normalize() { *this = normalized(); }
  // Changes this vector in place; the static overload returns a new one.
  void Scale(Vector2 s) { x *= s.x, y *= s.y; }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // With t outside 0 to 1 this extrapolates along the line through a and b.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Rotated a quarter turn counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

  // A positive step stops at the target instead of passing it; a negative step moves away from it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // currentVelocity is read and written. Keep one variable per smoothed value and pass it again
  // each frame, since the motion continues from it.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  // Unsigned, in degrees; 0 when either vector is (almost) zero.
  static float Angle(Vector2 from, Vector2 to);
  // Positive when to lies counter-clockwise of from.
  static float SignedAngle(Vector2 from, Vector2 to);
  // inNormal must have unit length, because the formula does not divide by its squared length.
  static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
  // Keeps the direction and shortens only vectors longer than maxLength.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);

  std::string ToString() const;

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  // Component-wise, as the engine's Vector2 has it.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  // Component-wise, so each component of b needs to be nonzero for a finite result.
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
  friend constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
  friend constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
  friend constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }
  // The tolerance is absolute and the comparison strict. From 128 upwards neighbouring floats lie
  // more than 1e-5 apart, so there only identical components match. A NaN component makes the
  // result false, even against itself.
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
  }
};

std::ostream& operator<<(std::ostream& out, Vector2 v);

}  // namespace Engine

template <>
struct std::hash<Engine::Vector2> {
  std::size_t operator()(Engine::Vector2 v) const noexcept { return Engine::HashFloats({v.x, v.y}); }
};
