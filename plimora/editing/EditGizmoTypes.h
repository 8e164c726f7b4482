// The value types of the edit gizmo: its modes, axes and spaces, the axis frame of its handles, the
// vertex lists of the handles and the square a handle is built from. Plain values; any thread.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Plimora {

enum class TransformSpace { Global = 0, Local = 1 };
enum class TransformType { Move = 0, Rotate = 1, Scale = 2, All = 3 };
enum class TransformPivot { Pivot = 0, Center = 1 };
enum class Axis { None = 0, X = 1, Y = 2, Z = 3, Any = 4 };
enum class CenterType { All = 0, Solo = 1 };
enum class ScaleType { FromPoint = 0, FromPointOffset = 1 };

struct ExtTransformType {
  // Mode All holds Move and Rotate, and Scale only in Local space.
  static constexpr bool TransformTypeContains(TransformType mainType, TransformType type, TransformSpace space) {
    if (type == mainType) return true;
    if (mainType != TransformType::All) return false;
    return type == TransformType::Move || type == TransformType::Rotate ||
           (type == TransformType::Scale && space == TransformSpace::Local);
  }
};

// One per target root.
struct TargetInfo {
  Engine::Vector3 centerPivotPoint;
  Engine::Vector3 previousPosition;  // zero until first recorded
};

struct AxisInfo {
  Engine::Vector3 pivot;
  Engine::Vector3 xDirection = Engine::Vector3::right();
  Engine::Vector3 yDirection = Engine::Vector3::up();
  Engine::Vector3 zDirection = Engine::Vector3::forward();

  void Set(const Engine::Transform* target, Engine::Vector3 pivotPoint, TransformSpace space);
  Engine::Vector3 GetXAxisEnd(float size) const { return pivot + xDirection * size; }
  Engine::Vector3 GetYAxisEnd(float size) const { return pivot + yDirection * size; }
  Engine::Vector3 GetZAxisEnd(float size) const { return pivot + zDirection * size; }
};

// Flat vertex lists: quads four vertices at a time, triangles three. Cleared, never re-made, so
// their storage is kept from frame to frame.
struct AxisVectors {
  std::vector<Engine::Vector3> x, y, z, all;

  void Clear() {
    x.clear();
    y.clear();
    z.clear();
    all.clear();
  }
};

struct Square {
  Engine::Vector3 bottomLeft, bottomRight, topLeft, topRight;

  // The corners as a ring: 0 bottomLeft, 1 topLeft, 2 topRight, 3 bottomRight, 4 bottomLeft again.
  Engine::Vector3 operator[](int index) const {
    switch (index) {
      case 0:
      case 4:
        return bottomLeft;
      case 1:
        return topLeft;
      case 2:
        return topRight;
      case 3:
        return bottomRight;
      default:
        return Engine::Vector3::zero();
    }
  }
};

// A point on each of two lines.
struct IntersectPoints {
  Engine::Vector3 first, second;
};

}  // namespace Plimora
