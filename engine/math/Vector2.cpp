/*
 * Holds the longer Vector2 operations: normalizing, stepping, damping, angles, reflecting,
 * clamping and printing. None keeps state between calls; what SmoothDamp remembers lives in the
 * velocity its caller passes in.
 */
#include "engine/math/Vector2.h"

#include <ostream>

namespace Engine {

Vector2 Vector2::normalized() const {
  const float mag = magnitude();
  return mag > kEpsilon ? *this / mag : zero();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 to = target - current;
  const float sqrDistance = to.sqrMagnitude();
  // Equal points would divide by zero below. Squaring loses the sign, so a negative step must be
  // ruled out before it can count as arriving.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + to / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  // A floor on the smoothing time keeps omega finite when the caller passes 0.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = Mathf::SmoothDampDecay(omega * deltaTime);
  const Vector2 originalTo = target;
  Vector2 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  // Shortens the gap to what maxSpeed allows; an infinite maxSpeed leaves it alone.
  if (change.sqrMagnitude() > maxChange * maxChange) change = change / change.magnitude() * maxChange;
  target = current - change;
  const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;
  // A positive dot means the step went past the real target, so it ends there at rest.
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = zero();
  }
  return output;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Rounding can push the ratio just over 1, where acos would return NaN.
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The 2D cross product supplies only the sign.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
  return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  const float sqrMag = v.sqrMagnitude();
  if (sqrMag <= maxLength * maxLength) return v;
  return v / std::sqrt(sqrMag) * maxLength;
}

std::string Vector2::ToString() const { return FormatFloats("", {x, y}, 2); }

std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << v.ToString(); }

}  // namespace Engine
