// Quaternion: a rotation (x, y, z, w) in the engine's left-handed frame, angles in degrees;
// Euler angles apply about z, then x, then y. A plain value type; any thread may use it.
//
//   Engine::Quaternion yaw = Engine::Quaternion::Euler(0.0f, 135.0f, 0.0f);
//   Engine::Vector3 ahead = yaw * Engine::Vector3::forward();
//   rotation = Engine::Quaternion::RotateTowards(rotation, Engine::Quaternion::LookRotation(dir), 90.0f * dt);
#pragma once

#include <cassert>
#include <cmath>
#include <cstddef>
#include <iosfwd>
#include <string>

#include "engine/math/FloatText.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Quaternion {
  static constexpr float kEpsilon = 0.000001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  float& operator[](int i) {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : i == 1 ? y : i == 2 ? z : w;
  }
  float operator[](int i) const {
    assert(i >= 0 && i < 4);
    return i == 0 ? x : i == 1 ? y : i == 2 ? z : w;
  }

  // The rotation about z by z degrees, then about x, then about y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Angles that Euler() turns back into this rotation, each in [0, 360). At gimbal lock
  // (x = +-90) the whole turn about the vertical goes to y and z is 0.
  Vector3 eulerAngles() const;
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // Angle in [0, 360]; the axis is (1, 0, 0) for (almost) no rotation.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // Turns forward onto forward and up as near as it can onto upwards. A zero forward gives identity;
  // an upwards parallel to forward gives the shortest turn from forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  // The shortest rotation taking the direction from onto to; 180 degrees about some
  // perpendicular axis when they are opposite.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Degrees between two rotations; 0 when they are (almost) the same.
  static float Angle(Quaternion a, Quaternion b);
  // The conjugate: the inverse of a unit quaternion.
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // Unit length; identity for an (almost) zero quaternion.
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Component interpolation along the shorter arc, normalized; t is clamped to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta, without passing to.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  std::string ToString() const;

  // First rhs, then lhs: (a * b) * v == a * (b * v).
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend constexpr Vector3 operator*(Quaternion q, Vector3 p) {
    const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
  }
  friend constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }
  // The same rotation within about 0.16 degrees; q and -q, the same rotation too, compare unequal
  // as they do in the engine.
  friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
};

std::ostream& operator<<(std::ostream& out, Quaternion q);

}  // namespace Engine

template <>
struct std::hash<Engine::Quaternion> {
  std::size_t operator()(Engine::Quaternion q) const noexcept { return Engine::HashFloats({q.x, q.y, q.z, q.w}); }
};
