// UtilVector: small 2-D and 3-D tests of the space model's placing toolkit (relative position on an
// axis, direction flags, point in triangle, rectangle and box) and screen conversions. Static; the
// screen conversions read the screen size and so are main thread only, the rest any thread.
#pragma once

#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace ZARARezaz {

class UtilVector {
 public:
  enum class AXIS : int { x = 0, y = 1, z = 2, w = 4 };
  // Flags; no flag has the value 1.
  enum DIR : int { PosX = 2, NegX = 4, PosY = 8, NegY = 16, PosZ = 32, NegZ = 64 };
  enum class RELATIVE_POSITION : int { left = 0, same = 1, right = 2 };

  // left when tgr lies more than 1e-5 above src, right when more than 1e-5 below, else same.
  static RELATIVE_POSITION CheckRelativePosition1D(float src, float tgr);
  // Every flag of target is set in src.
  static bool IsTargetDir(int src, int target) { return (src & target) == target; }
  static float Sign(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3);
  // Either winding; a point on an edge counts as on the non-negative side.
  static bool IsPointInTriangle(Engine::Vector2 pt, Engine::Vector2 v1, Engine::Vector2 v2, Engine::Vector2 v3);
  // Strictly inside the parallelogram a-b-d (its edges are outside).
  static bool IsInRect(Engine::Vector3 p, Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 d);
  // Strictly inside the box given by the corners of its top and bottom faces in UtilQuad::ID order.
  static bool IsInCube(Engine::Vector3 p, const std::array<Engine::Vector3, 4>& top,
                       const std::array<Engine::Vector3, 4>& bottom);

  static Engine::Vector3 ScreenToWorldPoint(Engine::Vector2 screenPoint, float distance,
                                            const Engine::Matrix4x4& cameraToWorldMatrix,
                                            const Engine::Matrix4x4& projectionMatrixInverse);
  static Engine::Vector3 WorldToScreenPoint(const Engine::Matrix4x4& projection, const Engine::Matrix4x4& worldToCamera,
                                            Engine::Vector3 point);
  // A point on or behind the camera plane is first moved just in front of it.
  static Engine::Vector3 WorldToScreenPointProjected(const Engine::Camera& camera, Engine::Vector3 worldPos);
  // A screen-space rectangle's size times its world scale, centred on its world position.
  static Engine::Rect RectTransformToScreenSpace(const Engine::RectTransform& transform);
};

}  // namespace ZARARezaz
