/*
 * Implements the heavier matrix operations. Inverse, transpose, determinant and product go through
 * glm by copying the floats over and back, while TRS and the projections are written out entry by
 * entry. Taking a matrix apart relies on how TRS builds it: columns 0 to 2 hold the scaled axes
 * and column 3 the position.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <ostream>

namespace Engine {
namespace {

// Both lay a matrix out column by column, so the floats copy across as they are.
glm::mat4 ToGlm(const Matrix4x4& a) {
  glm::mat4 g;
  // The copy below needs glm's matrix to be exactly 16 floats; any other size stops the build.
  static_assert(sizeof g == sizeof a.m);
  std::memcpy(&g, a.m, sizeof a.m);
  return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
  Matrix4x4 a;
  std::memcpy(a.m, &g, sizeof a.m);
  return a;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
  // The usual quaternion to matrix expansion, with the doubling done once here. It presumes a unit
  // quaternion; another length would leak into the axes as scale or skew.
  const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  Matrix4x4 r;
  r.SetColumn(0, Vector4((1.0f - (yy + zz)) * scale.x, (xy + wz) * scale.x, (xz - wy) * scale.x, 0.0f));
  r.SetColumn(1, Vector4((xy - wz) * scale.y, (1.0f - (xx + zz)) * scale.y, (yz + wx) * scale.y, 0.0f));
  r.SetColumn(2, Vector4((xz + wy) * scale.z, (yz - wx) * scale.z, (1.0f - (xx + yy)) * scale.z, 0.0f));
  r.SetColumn(3, Vector4(position.x, position.y, position.z, 1.0f));
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // Half the angle, because fov spans both sides of the view axis.
  const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 r;
  r(0, 0) = cotangent / aspect;
  r(1, 1) = cotangent;
  r(2, 2) = (zFar + zNear) / depth;
  r(2, 3) = 2.0f * zFar * zNear / depth;
  // Puts -z into w, so the division in MultiplyPoint shrinks things with distance.
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::inverse() const {
  const glm::mat4 g = ToGlm(*this);
  // glm would divide by this determinant, so an exact 0 is answered first. A tiny nonzero one
  // still goes through.
  if (glm::determinant(g) == 0.0f) return zero();
  return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

Quaternion Matrix4x4::rotation() const {
  const Vector3 s = lossyScale();
  // A flattened axis has no direction left to divide out.
  if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return Quaternion::identity();
  // Only up and forward are needed. Their lengths are positive, as any mirroring sits in s.x, and
  // LookRotation supplies the third axis.
  const Vector3 up = Vector3(GetColumn(1)) / s.y;
  const Vector3 forward = Vector3(GetColumn(2)) / s.z;
  return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
  const Vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
  // A negative triple product means the axes are mirrored, but not which one was flipped: a scale
  // of (1, -1, 1) reads back as (-1, 1, 1).
  const float mirror = Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f ? -1.0f : 1.0f;
  return {c0.magnitude() * mirror, c1.magnitude(), c2.magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix) {
  char line[96];
  for (int row = 0; row < 4; ++row) {
    std::snprintf(line, sizeof line, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>(matrix(row, 0)),
                  static_cast<double>(matrix(row, 1)), static_cast<double>(matrix(row, 2)),
                  static_cast<double>(matrix(row, 3)));
    out << line;
  }
  return out;
}

}  // namespace Engine
