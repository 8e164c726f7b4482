/*
 * Converts rotations between Euler angles, axis and angle, direction pairs and quaternions, and
 * interpolates between them. Results built from a basis, a direction pair or a blend pass through
 * Normalize, which keeps rounding from building up in their length. RotateTowards measures with
 * Angle and then moves with SlerpUnclamped, which hands nearly equal ends to LerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <ostream>

namespace Engine {
namespace {

// The rotation whose matrix has the columns right, up, forward (an orthonormal basis).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  const float trace = r.x + u.y + f.z;
  // For a unit quaternion the trace is 4w² - 1, so a positive trace means |w| > 0.5 and s = 4w is
  // safe to divide by. Identity gives trace 3, s = 4, w = 1. Otherwise the largest diagonal entry
  // picks the largest of x, y and z as the divisor.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  }
  if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  }
  if (u.y > f.z) {
    const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  }
  const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
  return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

// Into [0, 360); a tiny negative angle must not round up to 360 itself.
float WrapDegrees(float angle) {
  angle = std::fmod(angle, 360.0f);
  // fmod keeps the sign of its input: -390 becomes -30, then 330.
  if (angle < 0.0f) angle += 360.0f;
  return angle >= 360.0f ? 0.0f : angle;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
  const float sx = std::sin(hx), cx = std::cos(hx);
  const float sy = std::sin(hy), cy = std::cos(hy);
  const float sz = std::sin(hz), cz = std::cos(hz);
  // AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward), multiplied out.
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
  // Entries of the matrix Ry * Rx * Rz that isolate each angle.
  const float m02 = 2.0f * (x * z + w * y), m12 = 2.0f * (y * z - w * x), m22 = 1.0f - 2.0f * (x * x + y * y);
  // m02 and m22 are the sine and cosine of yaw, both scaled by cos(pitch), so their length is
  // |cos(pitch)|. Being non-negative, it confines pitch to -90..90 before wrapping.
  const float cosPitch = std::sqrt(m02 * m02 + m22 * m22);
  const float pitch = std::atan2(-m12, cosPitch);
  float yaw, roll;
  // Below this the yaw and roll entries are mostly rounding noise (pitch within ~0.03 degrees of 90).
  if (cosPitch > 5e-4f) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // With roll fixed at 0, these two matrix entries are the sine and cosine of yaw alone.
    yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    roll = 0.0f;
  }
  return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg), WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = Normalize(*this);
  const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  // s is never negative, so atan2 gives a half angle of 0 to 180 degrees. A negative w therefore
  // reads as more than 180: s = 0.707, w = -0.707 gives 135, doubled to 270.
  angle = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
  axis = s > Vector3::kEpsilon * 0.1f ? Vector3(q.x / s, q.y / s, q.z / s) : Vector3::right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  const Vector3 r = Vector3::Cross(upwards, f);
  // The cross product vanishes when upwards is zero or parallel to f, leaving no right axis to
  // build a basis from.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  const Vector3 right = r / r.magnitude();
  return Normalize(FromBasis(right, Vector3::Cross(f, right), f));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 f = from.normalized(), t = to.normalized();
  if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity();
  const float d = Vector3::Dot(f, t);
  // Near opposite directions both the cross product and 1 + d approach zero, so the form below has
  // no usable axis. A half turn about a perpendicular axis has w = cos(90) = 0. Crossing with
  // right fails when f itself lies along x, hence the second try with up.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // Half-way form: (axis * sin(a/2), cos(a/2)) scaled by 2 cos(a/2), then normalized.
  const Vector3 c = Vector3::Cross(f, t);
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // Abs treats q and -q as one rotation; Min keeps rounding from pushing acos past 1 into NaN.
  const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float mag = std::sqrt(Dot(q, q));
  if (mag < Mathf::Epsilon) return identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float dot = Dot(a, b);
  // Negating b keeps its rotation but puts it on the same side as a, which selects the shorter
  // arc.
  if (dot < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  // Nearly the same rotation: sin(theta) is too small to divide by, and a straight line is as good.
  if (dot > 0.9995f) return LerpUnclamped(a, b, t);
  const float theta = std::acos(dot);
  const float sinTheta = std::sin(theta);
  // theta is half the angle between the rotations. For ends 90 degrees apart at t = 0.5, both
  // weights are sin(22.5) / sin(45), about 0.541.
  const float wa = std::sin((1.0f - t) * theta) / sinTheta, wb = std::sin(t * theta) / sinTheta;
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Guards the division below, and snaps onto to once Angle counts the two as the same.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// Five decimals: at two, nearby rotations print alike and a failed check says nothing.
std::string Quaternion::ToString() const { return FormatFloats("", {x, y, z, w}, 5); }

std::ostream& operator<<(std::ostream& out, Quaternion q) { return out << q.ToString(); }

}  // namespace Engine
