// EditGizmo: the handle under the pointer, found every frame against the same vertex lists the
// handles are drawn from.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/math/Plane.h"
#include "plimora/editing/EditGizmo.h"
#include "plimora/editing/Geometry.h"

namespace Plimora {
namespace {

// Stands for "no distance" when a vertex list is too short to measure or the all-axes handles do
// not count. Decide accepts a distance only at or below its limit, so such a list loses to a
// handle that is really near.
constexpr float kFar = std::numeric_limits<float>::max();
using Vertices = std::vector<Engine::Vector3>;

// Squared distance from the ray's line to the nearest of the segments first..last (last pairs
// with the vertex after it when there is one).
float SquaredDistanceToSegments(const Vertices& lines, std::size_t first, std::size_t last, const Engine::Ray& ray,
                                float closest) {
  // The second condition stops before the final vertex, which starts no segment: with 48 vertices
  // the last pair is 46 and 47.
  for (std::size_t i = first; i <= last && i + 1 < lines.size(); ++i) {
    const IntersectPoints points =
        Geometry::ClosestPointsOnSegmentToLine(lines[i], lines[i + 1], ray.origin, ray.direction);
    closest = std::min(closest, (points.first - points.second).sqrMagnitude());
  }
  return closest;
}

// How near the ray the pieces of the box starting at `first` can come at best: the distance to the
// sphere around the box's vertices (and the next box's first one, which its last piece reaches).
float LowerBound(const Vertices& lines, std::size_t first, std::size_t end, const Engine::Ray& ray) {
  Engine::Vector3 center = Engine::Vector3::zero();
  for (std::size_t i = first; i <= end; ++i) center += lines[i];
  center /= static_cast<float>(end - first + 1);
  float radius = 0;
  for (std::size_t i = first; i <= end; ++i) radius = std::max(radius, (lines[i] - center).sqrMagnitude());
  const Engine::Vector3 toCenter = center - ray.origin;
  const float along = Engine::Vector3::Dot(toCenter, ray.direction);
  // By Pythagoras the first term is the distance from the centre to the ray's line, which needs a
  // ray direction of unit length; the max keeps rounding from handing sqrt a negative number. The
  // result is negative when the line passes through the sphere: a centre 1 away and a radius of 3
  // give -2.
  return std::sqrt(std::max(0.0f, toCenter.sqrMagnitude() - along * along)) - std::sqrt(radius);
}

// Handles are boxes of 24 vertices. The box that may come nearest is measured first; a box that
// cannot come nearer than the nearest piece so far is not measured at all.
float DistanceToLines(const Vertices& lines, const Engine::Ray& ray) {
  if (lines.size() < 2) return kFar;
  constexpr std::size_t kBox = 24;
  std::array<float, 64> bounds;  // per box, when there are not more boxes than this
  // Counts a box only if at least one segment starts in it: 25 vertices give (25 - 2) / 24 + 1 = 1
  // box, 26 give 2. The size check above keeps the unsigned subtraction from wrapping.
  const std::size_t boxes = (lines.size() - 2) / kBox + 1;
  // Index of the last vertex a box's pieces reach. With 48 vertices box 0 ends at 24, the first
  // vertex of box 1, and box 1 ends at 47.
  const auto endOf = [&](std::size_t first) { return std::min(first + kBox, lines.size() - 1); };
  const auto boundOf = [&](std::size_t box) {
    // With more than 64 boxes the stored bounds are not read and each one is worked out again,
    // which costs time but gives the same answer.
    return boxes <= bounds.size() ? bounds[box] : LowerBound(lines, box * kBox, endOf(box * kBox), ray);
  };
  std::size_t best = 0;
  for (std::size_t box = 0; box < boxes; ++box) {
    const float bound = LowerBound(lines, box * kBox, endOf(box * kBox), ray);
    // Must come before the comparison: for box 0, boundOf(best) reads this very entry, and the
    // array starts uninitialised.
    if (box < bounds.size()) bounds[box] = bound;
    if (bound < boundOf(best)) best = box;
  }
  float closest = SquaredDistanceToSegments(lines, best * kBox, endOf(best * kBox) - 1, ray,
                                            std::numeric_limits<float>::infinity());
  for (std::size_t box = 0; box < boxes; ++box) {
    const float bound = boundOf(box);
    // The sign is tested before squaring because a negative bound means the line enters the
    // sphere. With a closest of 4, a bound of -3 would square to 9 and wrongly skip the box.
    if (box == best || (bound > 0 && bound * bound > closest)) continue;
    closest = SquaredDistanceToSegments(lines, box * kBox, endOf(box * kBox) - 1, ray, closest);
  }
  return std::sqrt(closest);  // squared until here
}

// Measures from where the ray meets each quad's plane to the centre of the first four points, not
// to the quad's edges. The area that picks a square is therefore a circle around that centre, with
// the caller's limit as its radius. A quad whose plane the ray does not hit is passed over.
float DistanceToPlanes(const Vertices& planePoints, const Engine::Ray& ray) {
  if (planePoints.size() < 4) return kFar;
  const Engine::Vector3 center = (planePoints[0] + planePoints[1] + planePoints[2] + planePoints[3]) / 4.0f;
  float closest = kFar;
  for (std::size_t i = 0; i + 3 < planePoints.size(); i += 4) {
    const Engine::Plane plane(planePoints[i], planePoints[i + 1], planePoints[i + 2]);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) continue;
    closest = std::min(closest, Engine::Vector3::Distance(ray.GetPoint(enter), center));
  }
  return closest;
}

}  // namespace

// Tries the handles in a fixed order: scale cubes, move squares, cones, bars, then rings. A later
// group is tried only while nearAxis_ is still None, so an earlier group wins even if a later
// handle is nearer. During a drag the axis stays as it was.
void EditGizmo::SetNearAxis() {
  if (isTransforming_) return;
  SetTranslatingAxis(transformType, Axis::None);
  if (!mainTargetRoot()) return;
  const Engine::Ray ray = PointerRay();
  const float m = GetDistanceMultiplier();
  const float lineLimit = (minSelectedDistanceCheck + handleWidth) * m;
  const bool moving = TransformTypeContains(TransformType::Move);
  const bool scaling = TransformTypeContains(TransformType::Scale);
  if (moving || scaling) {
    if (scaling) NearestOnPlanes(TransformType::Scale, handleSquares_, (minSelectedDistanceCheck + boxSize) * m, ray);
    if (moving && nearAxis_ == Axis::None) {
      NearestOnPlanes(TransformType::Move, handlePlanes_, (minSelectedDistanceCheck + planeSize) * m, ray);
      if (nearAxis_ != Axis::None) {
        // A square is named by one axis, and planeAxis_ set to that same axis is what tells it
        // from a cone or bar, which leave planeAxis_ alone. Returning here keeps the later groups
        // from being tried.
        planeAxis_ = nearAxis_;
        return;
      }
      NearestOnLines(TransformType::Move, handleTriangles_, (minSelectedDistanceCheck + triangleSize) * m, ray);
    }
    // Bars are shared by moving and scaling. In the All mode they count as Move; otherwise they
    // take the current mode.
    if (nearAxis_ == Axis::None)
      NearestOnLines(transformType == TransformType::All ? TransformType::Move : transformType, handleLines_, lineLimit,
                     ray);
  }
  // Rings come last because Decide lets the whole disc inside them catch the pointer, which would
  // hide the handles drawn there.
  if (nearAxis_ == Axis::None && TransformTypeContains(TransformType::Rotate))
    NearestOnLines(TransformType::Rotate, circlesLines_, lineLimit, ray);
}

void EditGizmo::HandleNearestLines(TransformType type, const AxisVectors& handles, float limit) {
  NearestOnLines(type, handles, limit, PointerRay());
}

void EditGizmo::HandleNearestPlanes(TransformType type, const AxisVectors& handles, float limit) {
  NearestOnPlanes(type, handles, limit, PointerRay());
}

void EditGizmo::HandleNearest(TransformType type, float x, float y, float z, float all, float limit) {
  Decide(type, x, y, z, all, limit, PointerRay());
}

// The all-axes handles count for Scale only, so their distance is measured only then.
void EditGizmo::NearestOnLines(TransformType type, const AxisVectors& handles, float limit, const Engine::Ray& ray) {
  const float all = type == TransformType::Scale ? DistanceToLines(handles.all, ray) : kFar;
  Decide(type, DistanceToLines(handles.x, ray), DistanceToLines(handles.y, ray), DistanceToLines(handles.z, ray), all,
         limit, ray);
}

void EditGizmo::NearestOnPlanes(TransformType type, const AxisVectors& handles, float limit, const Engine::Ray& ray) {
  const float all = type == TransformType::Scale ? DistanceToPlanes(handles.all, ray) : kFar;
  Decide(type, DistanceToPlanes(handles.x, ray), DistanceToPlanes(handles.y, ray), DistanceToPlanes(handles.z, ray),
         all, limit, ray);
}

// Turns the four distances into one axis, or leaves the axis untouched when none is within the
// limit. For Scale the all-axes handle wins even when a single axis is nearer. Equal distances go
// to X before Y and Y before Z: x = y = 0.1, z = 0.3 with a limit of 0.13 picks X.
void EditGizmo::Decide(TransformType type, float x, float y, float z, float all, float limit, const Engine::Ray& ray) {
  if (type == TransformType::Scale && all <= limit) return SetTranslatingAxis(type, Axis::Any);
  if (x <= limit && x <= y && x <= z) return SetTranslatingAxis(type, Axis::X);
  if (y <= limit && y <= z && y <= x) return SetTranslatingAxis(type, Axis::Y);
  if (z <= limit && z <= y && z <= x) return SetTranslatingAxis(type, Axis::Z);
  if (type != TransformType::Rotate || !mainTargetRoot()) return;
  // The whole disc inside the ring grabs a free turn.
  const Engine::Vector3 facing = ExtVector3::Normalized(transform()->position() - pivotPoint_);
  // The disc lies in the plane through the pivot that faces the gizmo's own transform, so it does
  // not follow the rings' axes.
  const Engine::Vector3 onDisc = Geometry::LinePlaneIntersect(ray.origin, ray.direction, pivotPoint_, facing);
  const float radius = handleLength * (transformType == TransformType::All ? allRotateHandleLengthMultiplier : 1) *
                       GetDistanceMultiplier();
  if ((onDisc - pivotPoint_).sqrMagnitude() <= ExtMathf::Squared(radius)) SetTranslatingAxis(type, Axis::Any);
}

float EditGizmo::ClosestDistanceFromMouseToLines(const Vertices& lines) const {
  return DistanceToLines(lines, PointerRay());
}

float EditGizmo::ClosestDistanceFromMouseToPlanes(const Vertices& planePoints) const {
  return DistanceToPlanes(planePoints, PointerRay());
}

void EditGizmo::SetTranslatingAxis(TransformType type, Axis axis, Axis planeAxis) {
  translatingType_ = type;
  nearAxis_ = axis;
  planeAxis_ = planeAxis;
}

// Gives the picked axis and the two axes beside it, read from axisInfo_, so SetAxisInfo must have
// run for the current target. The two others stay zero for Any and None.
void EditGizmo::GetNearAxisDirection(Engine::Vector3& direction, Engine::Vector3& otherAxis1,
                                     Engine::Vector3& otherAxis2) const {
  otherAxis1 = otherAxis2 = Engine::Vector3::zero();
  switch (nearAxis_) {
    case Axis::X:
      direction = axisInfo_.xDirection, otherAxis1 = axisInfo_.yDirection, otherAxis2 = axisInfo_.zDirection;
      return;
    case Axis::Y:
      direction = axisInfo_.yDirection, otherAxis1 = axisInfo_.xDirection, otherAxis2 = axisInfo_.zDirection;
      return;
    case Axis::Z:
      direction = axisInfo_.zDirection, otherAxis1 = axisInfo_.xDirection, otherAxis2 = axisInfo_.yDirection;
      return;
    case Axis::Any:
      // Not of unit length: all three components are 1.
      direction = Engine::Vector3::one();
      return;
    case Axis::None:
      direction = Engine::Vector3::zero();
      return;
  }
}

}  // namespace Plimora
