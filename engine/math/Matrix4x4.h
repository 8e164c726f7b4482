// Matrix4x4: a 4x4 float transform acting on column vectors, stored column by column like the
// engine's; m(row, col). Projections follow the OpenGL clip convention (camera looks down -z,
// depth -1..1). A plain value type; any thread may use it.
//
//   Engine::Matrix4x4 local = Engine::Matrix4x4::TRS(position, rotation, Engine::Vector3::one());
//   Engine::Vector3 world = (parent * local).MultiplyPoint3x4(Engine::Vector3::zero());
#pragma once

#include <cassert>
#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

struct Matrix4x4 {
  float m[16] = {};  // column-major: m[col * 4 + row]

  constexpr float& operator()(int row, int col) {
    assert(row >= 0 && row < 4 && col >= 0 && col < 4);
    return m[col * 4 + row];
  }
  constexpr float operator()(int row, int col) const {
    assert(row >= 0 && row < 4 && col >= 0 && col < 4);
    return m[col * 4 + row];
  }

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
  }
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
  static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
  static Matrix4x4 Scale(Vector3 v) { return TRS(Vector3::zero(), Quaternion::identity(), v); }
  // fov is the vertical field of view in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // The transform of an object at from that faces to (not a view matrix).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
  }

  // The zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;

  constexpr Vector4 GetColumn(int col) const {
    assert(col >= 0 && col < 4);
    return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
  }
  constexpr Vector4 GetRow(int row) const {
    assert(row >= 0 && row < 4);
    return {m[row], m[4 + row], m[8 + row], m[12 + row]};
  }
  constexpr void SetColumn(int col, Vector4 v) {
    assert(col >= 0 && col < 4);
    m[col * 4] = v.x, m[col * 4 + 1] = v.y, m[col * 4 + 2] = v.z, m[col * 4 + 3] = v.w;
  }
  constexpr void SetRow(int row, Vector4 v) {
    assert(row >= 0 && row < 4);
    m[row] = v.x, m[4 + row] = v.y, m[8 + row] = v.z, m[12 + row] = v.w;
  }
  constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // The rotation of a TRS matrix, its scale (mirroring shows on x) divided out.
  Quaternion rotation() const;
  // Column lengths, x negative for a mirroring matrix; "lossy" because skew is lost.
  Vector3 lossyScale() const;

  // With the perspective division.
  constexpr Vector3 MultiplyPoint(Vector3 p) const {
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return MultiplyPoint3x4(p) / w;
  }
  // Affine: the bottom row is taken as (0, 0, 0, 1).
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}
// Column by column with the approximate Vector4 equality, as the engine compares.
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c)
    if (!(a.GetColumn(c) == b.GetColumn(c))) return false;
  return true;
}

// Four rows of five decimals, for failed checks.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

}  // namespace Engine
