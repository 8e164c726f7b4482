/*
 * Projects vectors onto a direction and finds where a line meets a plane, with dot products and,
 * for a direction not yet normalized, one normalization.
 */
#include "plimora/editing/Geometry.h"

#include <cmath>

namespace Plimora {

float ExtVector3::MagnitudeInDirection(Engine::Vector3 v, Engine::Vector3 d, bool normalizeParameters) {
  if (normalizeParameters) d = d.normalized();
  return Engine::Vector3::Dot(v, d);
}

Engine::Vector3 ExtVector3::Abs(Engine::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Engine::Vector3 Geometry::LinePlaneIntersect(Engine::Vector3 linePoint, Engine::Vector3 lineDirection,
                                             Engine::Vector3 planePoint, Engine::Vector3 planeNormal) {
  const float denominator = Engine::Vector3::Dot(lineDirection, planeNormal);
  if (denominator == 0) return Engine::Vector3::zero();
  // t counts lengths of lineDirection, which need not be a unit vector. From (0, 5, 0) along (0,
  // -1, 0) to the plane y = 1, t is -4 / -1 = 4.
  const float t = Engine::Vector3::Dot(planePoint - linePoint, planeNormal) / denominator;
  if (t == 0) return Engine::Vector3::zero();
  return linePoint + lineDirection * t;
}

}  // namespace Plimora
