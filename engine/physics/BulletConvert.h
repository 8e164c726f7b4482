// BulletConvert: conversions between the engine's math values and Bullet's. Internal to the physics
// facility (the only place Bullet's headers are seen). Any thread.
#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Both use the same quaternion-to-matrix formula, so the components carry over as they are.
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 position, Quaternion rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

// Boxes keep only a thin rounding margin, so that edges and corners stay where they are to ~2 mm.
inline constexpr float kBoxMargin = 0.004f;

// A capsule about its frame's axis (0 x, 1 y, 2 z): segment is the length between the two end centres.
inline std::unique_ptr<btConvexShape> MakeCapsuleShape(int axis, float radius, float segment) {
  radius = radius < 1e-4f ? 1e-4f : radius;
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, segment);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, segment);
  return std::make_unique<btCapsuleShape>(radius, segment);
}

}  // namespace Engine::detail
