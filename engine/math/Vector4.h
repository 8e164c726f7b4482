// Vector4: a four-component float value (homogeneous points, matrix columns, shader values).
// A plain value type; any thread may use it. Equality is the engine's approximate one.
//
//   Engine::Vector4 clip = projection * Engine::Vector4(point.x, point.y, point.z, 1.0f);
//   Engine::Vector3 ndc = Engine::Vector3(clip) / clip.w;
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <iosfwd>
#include <string>

#include "engine/math/FloatText.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Vector4 {
  static constexpr float kEpsilon = 0.00001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Implicit both ways, as in the engine: missing components are 0, extra ones dropped.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
  constexpr operator Vector3() const { return {x, y, z}; }
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  float& operator[](int i) {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : i == 1 ? y : i == 2 ? z : w;
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : i == 1 ? y : i == 2 ? z : w;
  }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector4 normalized() const;
  void Normalize() { *this = normalized(); }
  void Scale(Vector4 s) { x *= s.x, y *= s.y, z *= s.z, w *= s.w; }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static float Distance(Vector4 a, Vector4 b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
  }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  static Vector4 Project(Vector4 a, Vector4 b);

  std::string ToString() const;

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
  friend constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
  friend constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
  friend constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
  friend constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
  }
};

std::ostream& operator<<(std::ostream& out, Vector4 v);

}  // namespace Engine

template <>
struct std::hash<Engine::Vector4> {
  std::size_t operator()(Engine::Vector4 v) const noexcept { return Engine::HashFloats({v.x, v.y, v.z, v.w}); }
};
