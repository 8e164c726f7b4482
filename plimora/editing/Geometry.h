// The vector and line helpers of the edit gizmo: lengths along a direction, parallel tests, the
// point where a line meets a plane and the closest points of a segment and a line. Plain functions
// on values; any thread.
#pragma once

#include "engine/math/Vector3.h"
#include "plimora/editing/EditGizmoTypes.h"

namespace Plimora {

struct ExtMathf {
  static constexpr float Squared(float x) { return x * x; }
};

struct ExtVector3 {
  // The length of v along d.
  static float MagnitudeInDirection(Engine::Vector3 v, Engine::Vector3 d, bool normalizeParameters = true);
  static bool IsParallel(Engine::Vector3 a, Engine::Vector3 b, float precision = 1e-6f) {
    return Engine::Vector3::Cross(a, b).sqrMagnitude() < precision;
  }
  static Engine::Vector3 Abs(Engine::Vector3 v);
  // Zero for a vector at most 1e-5 long, where a unit direction means nothing.
  static Engine::Vector3 Normalized(Engine::Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : Engine::Vector3::zero();
  }
  static bool Equal(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).sqrMagnitude() < 9.9999994e-11f; }
};

struct Geometry {
  // Zero when the line runs along the plane or meets it at its own point.
  static Engine::Vector3 LinePlaneIntersect(Engine::Vector3 linePoint, Engine::Vector3 lineDirection,
                                            Engine::Vector3 planePoint, Engine::Vector3 planeNormal);
  // first: on the segment (its nearer end when the lines meet beyond it); second: on the line.
  // Inline and free of square roots: picking runs it for every piece of every handle each frame.
  static IntersectPoints ClosestPointsOnSegmentToLine(Engine::Vector3 segment0, Engine::Vector3 segment1,
                                                      Engine::Vector3 linePoint, Engine::Vector3 lineDirection) {
    using Engine::Vector3;
    const Vector3 along = segment1 - segment0;
    const Vector3 offset = segment0 - linePoint;
    const float a = Vector3::Dot(along, along);
    const float b = Vector3::Dot(along, lineDirection);
    const float c = Vector3::Dot(along, offset);
    const float e = Vector3::Dot(lineDirection, lineDirection);
    const float f = Vector3::Dot(lineDirection, offset);
    // Parallel as IsParallel judges the two unit directions (a piece at most 1e-5 long has none):
    // |a x d|^2 / (|a|^2 |d|^2) below 1e-6.
    if (e == 0 || a <= 1e-10f || Vector3::Cross(along, lineDirection).sqrMagnitude() < 1e-6f * a * e)
      return {segment0, linePoint + lineDirection * (e == 0 ? 0 : f / e)};
    const float denominator = a * e - b * b;
    float s = (b * f - c * e) / denominator;
    const float t = (a * f - b * c) / denominator;
    s = s < 0 ? 0 : (s > 1 ? 1 : s);
    return {segment0 + along * s, linePoint + lineDirection * t};
  }
};

}  // namespace Plimora
