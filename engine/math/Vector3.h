// Vector3: a 3D point or direction in single precision (left-handed: x right, y up, z forward),
// a plain value type. Any thread may use it; equality is the engine's approximate one.
//
//   Engine::Vector3 flat = Engine::Vector3::ProjectOnPlane(velocity, Engine::Vector3::up());
//   float yaw = Engine::Vector3::SignedAngle(Engine::Vector3::forward(), flat, Engine::Vector3::up());
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <iosfwd>
#include <string>

#include "engine/math/FloatText.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Multiplication takes scalars only; component-wise products go through Scale. Vector2's own
// product is a hidden friend and is not found for two Vector3 operands, despite the implicit
// conversion.
struct Vector3 {
  // Longest length that normalized() turns into zero, and the distance at which operator== stops
  // matching.
  static constexpr float kEpsilon = 0.00001f;
  // Compared with the product of both lengths in Angle, so short vectors still give an angle while
  // a zero vector does not.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // z keeps its member default of 0.
  constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
  // Both directions implicit, as in the engine: z becomes 0, or is dropped.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
  // Because this is implicit, passing a Vector3 where a Vector2 is expected drops z without a
  // cast.
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  float& operator[](int i) {
    // Checked by assert only; with NDEBUG an index other than 0 or 1 selects z.
    assert(i >= 0 && i < 3);
    return i == 0 ? x : i == 1 ? y : z;
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : i == 1 ? y : z;
  }

  // Enough for comparing lengths, and cheaper than magnitude().
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const;
  // Vectors of length kEpsilon or less are set to zero.
  void Normalize() { *this = normalized(); }
  void Scale(Vector3 s) { x *= s.x, y *= s.y, z *= s.z; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The usual formula; in left-handed space Cross(right, up) is forward.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // Swapping a and b flips the sign, and parallel vectors give zero. SignedAngle depends on this
    // argument order for its sign.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Symmetric in a and b, since the differences are squared.
  static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
  // Works per component, so the result can mix both inputs: (1, 5, 3) and (4, 2, 6) give (1, 2,
  // 3).
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // t = 2 goes as far beyond b as b is from a.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Clamping t keeps the result on the segment from a to b.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

  // Lands on the target once it is within reach; a negative maxDistanceDelta steps away from it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // The caller owns currentVelocity and must hand the same variable back on the next call;
  // resetting it between frames would discard the built-up motion. smoothTime is raised to at
  // least 0.0001.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  // Unsigned, in degrees; 0 when either vector is (almost) zero.
  static float Angle(Vector3 from, Vector3 to);
  // Positive when turning from towards to goes the way AngleAxis turns about axis (up: rightwards).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // onNormal need not have unit length; a (nearly) zero one gives zero.
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  // Removes the part of v along planeNormal, whose length and sign do not matter; a (nearly) zero
  // normal returns v.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  // Unlike the projections, this expects a unit-length inNormal.
  static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
  // Compares squared lengths, so the square root is taken only when v must be shortened.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);

  std::string ToString() const;

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  friend constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
  friend constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
  friend constexpr Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
  friend constexpr Vector3& operator/=(Vector3& a, float d) { return a = a / d; }
  // Strictly less than 1e-5 apart counts as equal. Such equality is not transitive: a may match b
  // and b match c while a and c differ.
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
  }
};

std::ostream& operator<<(std::ostream& out, Vector3 v);

}  // namespace Engine

template <>
struct std::hash<Engine::Vector3> {
  std::size_t operator()(Engine::Vector3 v) const noexcept { return Engine::HashFloats({v.x, v.y, v.z}); }
};
