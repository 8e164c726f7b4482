#include "engine/math/Vector4.h"

#include <ostream>

namespace Engine {

Vector4 Vector4::normalized() const {
  const float mag = magnitude();
  return mag > kEpsilon ? *this / mag : zero();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  const Vector4 to = target - current;
  const float sqrDistance = to.sqrMagnitude();
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + to / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
  const float sqrMag = Dot(b, b);
  if (sqrMag < Mathf::Epsilon) return zero();
  return b * Dot(a, b) / sqrMag;
}

std::string Vector4::ToString() const { return FormatFloats("", {x, y, z, w}, 2); }

std::ostream& operator<<(std::ostream& out, Vector4 v) { return out << v.ToString(); }

}  // namespace Engine
