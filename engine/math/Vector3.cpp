/*
 * Holds the longer Vector3 operations, from normalizing and damping to angles and projections.
 * Each works on copies of its arguments, except that SmoothDamp also updates the caller's
 * velocity. Degenerate input such as a zero normal gets a defined result before any division.
 */
#include "engine/math/Vector3.h"

#include <ostream>

namespace Engine {

Vector3 Vector3::normalized() const {
  const float mag = magnitude();
  // Below this length the direction would be mostly rounding noise, so zero is returned.
  return mag > kEpsilon ? *this / mag : zero();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 to = target - current;
  const float sqrDistance = to.sqrMagnitude();
  // The sign test keeps a step of -10 from counting as a reach of 10.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + to / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = Mathf::SmoothDampDecay(omega * deltaTime);
  const Vector3 originalTo = target;
  Vector3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits the gap to the distance maxSpeed covers in smoothTime, keeping its direction.
  if (change.sqrMagnitude() > maxChange * maxChange) change = change / change.magnitude() * maxChange;
  // Moves the working target to the end of the shortened gap; originalTo keeps the real one for
  // the overshoot test.
  target = current - change;
  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Landing past the target stops the spring on it.
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = zero();
  }
  return output;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Keeps the argument within acos's domain when rounding exceeds it.
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // The axis only picks the sign; the size is the full angle between the vectors, not the turn
  // about the axis.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqrMag = Dot(onNormal, onNormal);
  if (sqrMag < Mathf::Epsilon) return zero();
  // Dividing by the squared length lets onNormal have other lengths: (1, 2, 3) onto (0, 5, 0) is 5
  // * 10 / 25 = 2 in y.
  return onNormal * Dot(v, onNormal) / sqrMag;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  const float sqrMag = Dot(planeNormal, planeNormal);
  // Without a usable normal there is no plane, so v comes back unchanged.
  if (sqrMag < Mathf::Epsilon) return v;
  return v - planeNormal * Dot(v, planeNormal) / sqrMag;
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sqrMag = v.sqrMagnitude();
  if (sqrMag <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrMag) * maxLength;
}

std::string Vector3::ToString() const { return FormatFloats("", {x, y, z}, 2); }

std::ostream& operator<<(std::ostream& out, Vector3 v) { return out << v.ToString(); }

}  // namespace Engine
