// EditGizmo: the handles' geometry, rebuilt around the pivot in every late step into the five
// buffers made with the gizmo. Sizes follow the orthographic camera's zoom, so handles keep their
// size on screen.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "plimora/editing/EditGizmo.h"
#include "plimora/editing/Geometry.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using Vertices = std::vector<Vector3>;

// size is half the edge, as the corners lie that far to either side of end along u and v.
Square GetBaseSquare(Vector3 end, Vector3 u, Vector3 v, float size) {
  return {end + u * size - v * size, end - u * size - v * size, end + u * size + v * size, end - u * size + v * size};
}

void AddCorners(Vertices& list, const Square& square) {
  for (int i = 0; i < 4; ++i) list.push_back(square[i]);
}

void AddQuad(Vertices& list, Vector3 start, Vector3 u, Vector3 v, float size) {
  AddCorners(list, GetBaseSquare(start, u, v, size));
}

// A box of half-width `width` from start to end, appended in one piece.
void AddQuads(Vertices& list, Vector3 start, Vector3 end, Vector3 u, Vector3 v, float width) {
  const Square from = GetBaseSquare(start, u, v, width);
  const Square to = GetBaseSquare(end, u, v, width);
  std::array<Vector3, 24> box;
  // The first four vertices are the start face and the next four the end face; the sides follow.
  for (int i = 0; i < 4; ++i) box[i] = from[i], box[4 + i] = to[i];
  // A side joins edge i to i + 1 of both faces. The last pass asks for corner 4, so Square's index
  // has to accept it as the one that closes the loop.
  for (int i = 0; i < 4; ++i) {
    box[8 + 4 * i] = from[i];
    box[9 + 4 * i] = to[i];
    box[10 + 4 * i] = to[i + 1];
    box[11 + 4 * i] = from[i + 1];
  }
  list.insert(list.end(), box.begin(), box.end());
}

void AddQuads(Vertices& list, Vector3 start, Vector3 direction, float length, Vector3 u, Vector3 v, float width) {
  AddQuads(list, start, start + direction * length, u, v, width);
}

// A cube of edge `size` standing on start, reaching out along direction.
void AddSquares(Vertices& list, Vector3 start, Vector3 direction, Vector3 u, Vector3 v, float size) {
  AddQuads(list, start, start + direction * size, u, v, size / 2);
}

// A cone whose base square is centred on end.
void AddTriangles(Vertices& list, Vector3 end, Vector3 direction, Vector3 u, Vector3 v, float size) {
  const Square base = GetBaseSquare(end, u, v, size / 2);
  // Two triangles fill the base and four sides meet in the apex: 6 + 12 = 18 vertices, in threes
  // and not in fours as for the boxes.
  for (Vector3 corner : {base.bottomLeft, base.topLeft, base.topRight, base.topLeft, base.bottomRight, base.topRight})
    list.push_back(corner);
  // The cone is twice as high as its base is wide: size 0.3 gives a half-width of 0.15 and a
  // height of 0.6.
  const Vector3 apex = end + direction * (2 * size);
  for (int i = 0; i < 4; ++i) {
    list.push_back(base[i]);
    list.push_back(base[i + 1]);
    list.push_back(apex);
  }
}

// A vector at right angles to v, of v's length: the half-way point of a turn from v to -v.
Vector3 HalfTurn(Vector3 v) {
  const float length = v.magnitude();
  if (length == 0) return Vector3::zero();
  const Vector3 n = v / length;
  Vector3 side;
  // Picks two components whose squares sum to about 0.5 or more, so the square root is never near
  // zero. For (0, 2, 0) the second branch gives the side (-1, 0, 0) and the result (-2, 0, 0).
  if (std::fabs(n.z) > 0.70710678f) {
    const float k = 1 / std::sqrt(n.y * n.y + n.z * n.z);
    side = Vector3(0, -n.z * k, n.y * k);
  } else {
    const float k = 1 / std::sqrt(n.x * n.x + n.y * n.y);
    side = Vector3(-n.y * k, n.x * k, 0);
  }
  return side * length;
}

}  // namespace

float EditGizmo::GetDistanceMultiplier() const {
  // 0 means there is nothing to size. With a root the result is at least 0.01, even without a
  // camera, so RotateStep can divide by it; size 5 gives 10.
  if (!mainTargetRoot()) return 0;
  const float size = myCamera_ ? myCamera_->orthographicSize() : 0;
  return std::max(0.01f, 2 * size);
}

float EditGizmo::GetHandleLength(TransformType type, Axis axis, bool multiplyDistanceMultiplier) const {
  float length = handleLength;
  if (transformType == TransformType::All) {
    if (type == TransformType::Scale) length *= allScaleHandleLengthMultiplier;
    if (type == TransformType::Rotate) length *= allRotateHandleLengthMultiplier;
    if (type == TransformType::Move) length *= allMoveHandleLengthMultiplier;
  }
  // Zoom is applied before the growth below, which is in world units: 0.2 at size 5 becomes 2, and
  // an added scale of 1 makes 3.
  if (multiplyDistanceMultiplier) length *= GetDistanceMultiplier();
  // A dragged scale handle grows by the scale added.
  if (type == TransformType::Scale && isTransforming_ && (nearAxis_ == axis || nearAxis_ == Axis::Any))
    length += totalScaleAmount_;
  return length;
}

AxisInfo EditGizmo::GetAxisInfo() const {
  // The turned directions go into a copy. axisInfo_ stays as it was, and the bars, square, cone
  // and cubes are built from that.
  AxisInfo info = axisInfo_;
  if (isTransforming_ && GetProperTransformSpace() == TransformSpace::Global &&
      translatingType_ == TransformType::Rotate) {
    info.xDirection = totalRotationAmount_ * Vector3::right();
    info.yDirection = totalRotationAmount_ * Vector3::up();
    info.zDirection = totalRotationAmount_ * Vector3::forward();
  }
  return info;
}

void EditGizmo::SetLines() {
  // The builders read axisInfo_, so it has to be current before this runs.
  SetHandleLines();
  SetHandlePlanes();
  SetHandleTriangles();
  SetHandleSquares();
  SetCircles(GetAxisInfo(), circlesLines_);
}

void EditGizmo::SetHandleLines() {
  handleLines_.Clear();
  const bool moving = TranslatingTypeContains(TransformType::Move);
  if (!moving && !TranslatingTypeContains(TransformType::Scale)) return;
  const float m = GetDistanceMultiplier();
  const float width = handleWidth * m;
  const float moveLength = handleLength * (transformType == TransformType::All ? allMoveHandleLengthMultiplier : 1) * m;
  // In the combined mode moving wins, so the Y bar takes the move length even where scaling is
  // included.
  const auto length = [&](Axis axis) { return moving ? moveLength : GetHandleLength(TransformType::Scale, axis); };
  const AxisInfo& a = axisInfo_;
  AddQuads(handleLines_.y, a.pivot, a.yDirection, length(Axis::Y), a.xDirection, a.zDirection, width);
  // The x and z bars belong to the pure scale mode; the other modes that build bars stop at Y.
  if (transformType != TransformType::Scale) return;
  AddQuads(handleLines_.x, a.pivot, a.xDirection, length(Axis::X), a.yDirection, a.zDirection, width);
  AddQuads(handleLines_.z, a.pivot, a.zDirection, length(Axis::Z), a.xDirection, a.yDirection, width);
}

void EditGizmo::SetHandlePlanes() {
  handlePlanes_.Clear();
  if (!TranslatingTypeContains(TransformType::Move)) return;
  const AxisInfo& a = axisInfo_;
  // s is half the square's edge and also the offset of its centre on both axes, so one corner
  // touches the pivot: 0.35 covers 0 to 0.7.
  const float s =
      planeSize * (transformType == TransformType::All ? allMoveHandleLengthMultiplier : 1) * GetDistanceMultiplier();
  // On the camera's side of the pivot along X and Z.
  const Vector3 toCamera = transform()->position() - a.pivot;
  // A camera level with the pivot counts as the positive side, so the sign is never 0 and the
  // square never lies astride the axis.
  const float sx = Vector3::Dot(toCamera, a.xDirection) >= 0 ? 1.0f : -1.0f;
  const float sz = Vector3::Dot(toCamera, a.zDirection) >= 0 ? 1.0f : -1.0f;
  AddQuad(handlePlanes_.y, a.pivot + a.xDirection * (s * sx) + a.zDirection * (s * sz), a.xDirection, a.zDirection, s);
}

void EditGizmo::SetHandleTriangles() {
  handleTriangles_.Clear();
  if (!TranslatingTypeContains(TransformType::Move)) return;
  const AxisInfo& a = axisInfo_;
  const float m = GetDistanceMultiplier();
  const float length = handleLength * (transformType == TransformType::All ? allMoveHandleLengthMultiplier : 1) * m;
  AddTriangles(handleTriangles_.y, a.pivot + a.yDirection * length, a.yDirection, a.xDirection, a.zDirection,
               triangleSize * m);
}

void EditGizmo::SetHandleSquares() {
  handleSquares_.Clear();
  if (!TranslatingTypeContains(TransformType::Scale)) return;
  const AxisInfo& a = axisInfo_;
  const float c = boxSize * GetDistanceMultiplier();
  const auto cube = [&](Vertices& list, Axis axis, Vector3 direction, Vector3 u, Vector3 v) {
    // Starts at the scale handle's length, so the cube moves outward as a drag lengthens the
    // handle.
    AddSquares(list, a.pivot + direction * GetHandleLength(TransformType::Scale, axis), direction, u, v, c);
  };
  cube(handleSquares_.x, Axis::X, a.xDirection, a.yDirection, a.zDirection);
  cube(handleSquares_.y, Axis::Y, a.yDirection, a.xDirection, a.zDirection);
  cube(handleSquares_.z, Axis::Z, a.zDirection, a.xDirection, a.yDirection);
  // Started half an edge before the pivot, this cube is centred on it.
  AddSquares(handleSquares_.all, a.pivot - a.xDirection * (c / 2), a.xDirection, a.yDirection, a.zDirection, c);
}

void EditGizmo::SetCircles(const AxisInfo& info, AxisVectors& lines) const {
  lines.Clear();
  if (!TranslatingTypeContains(TransformType::Rotate)) return;
  const float radius = handleLength * (transformType == TransformType::All ? allRotateHandleLengthMultiplier : 1) *
                       GetDistanceMultiplier();
  // The Y ring is cut to its near half. The other ring faces the camera, so it has no far half and
  // is built whole.
  AddCircle(info.pivot, info.yDirection, radius, lines.y, true);
  AddCircle(info.pivot, ExtVector3::Normalized(info.pivot - transform()->position()), radius, lines.all, false);
}

// cos and sin of each step's angle, made again only when circleDetail changes.
const std::vector<Engine::Vector2>& EditGizmo::CircleSteps() const {
  // The extra entry repeats the first angle after a full turn, which closes the ring without
  // wrapping the index.
  if (circleSteps_.size() != static_cast<std::size_t>(circleDetail) + 1) {
    circleSteps_.clear();
    for (int i = 0; i <= circleDetail; ++i) {
      const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(circleDetail) * Engine::Mathf::Deg2Rad;
      circleSteps_.emplace_back(std::cos(angle), std::sin(angle));
    }
  }
  return circleSteps_;
}

void EditGizmo::AddCircle(Vector3 origin, Vector3 direction, float size, Vertices& lines, bool depthTest) const {
  // up, forward and right are at right angles and as long as the radius, so right * cos + forward
  // * sin walks the ring. An up of (0, 2, 0) gives forward (-2, 0, 0) and right (0, 0, 2).
  const Vector3 up = ExtVector3::Normalized(direction) * size;
  const Vector3 forward = HalfTurn(up);
  const Vector3 right = Vector3::Cross(up, forward).normalized() * size;
  const Engine::Plane facing(ExtVector3::Normalized(transform()->position() - pivotPoint_), pivotPoint_);
  const float width = handleWidth * GetDistanceMultiplier();
  const std::vector<Engine::Vector2>& steps = CircleSteps();
  // Equal to the point of step 0, so the first piece has no length.
  Vector3 previous = origin + right;
  for (int i = 0; i <= circleDetail; ++i) {
    const Vector3 point = origin + right * steps[i].x + forward * steps[i].y;
    // A piece is kept or dropped by its start alone, so one that crosses the plane may reach a
    // little behind it.
    if (!depthTest || facing.GetDistanceToPoint(previous) >= 0) {
      const Vector3 outward = ExtVector3::Normalized((previous + point) * 0.5f - origin);
      AddQuads(lines, previous, point, outward, direction, width);
    }
    previous = point;
  }
}

}  // namespace Plimora
