// ShapeGeometry: the world-space primitives behind the box, sphere, capsule and controller colliders,
// with exact ray tests, closest points and bounds. Internal to the physics facility; pure functions on
// values, so any thread may call them.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::detail {

struct ShapeRayHit {
  float distance = 0;
  Vector3 point;
  Vector3 normal;
};

struct OrientedBox {
  Vector3 center;
  Quaternion rotation = Quaternion::identity();
  Vector3 halfExtents;
};

struct Sphere {
  Vector3 center;
  float radius = 0;
};

// The points within radius of the segment a..b.
struct Capsule {
  Vector3 a;
  Vector3 b;
  float radius = 0;
};

// A ray (unit direction) that starts inside a shape does not hit it, as the engine's queries do.
bool RaycastBox(const OrientedBox& box, Vector3 origin, Vector3 direction, float maxDistance, ShapeRayHit& hit);
bool RaycastSphere(const Sphere& sphere, Vector3 origin, Vector3 direction, float maxDistance, ShapeRayHit& hit);
bool RaycastCapsule(const Capsule& capsule, Vector3 origin, Vector3 direction, float maxDistance,
                    ShapeRayHit& hit);

// The point itself when inside, else the nearest point of the surface.
Vector3 ClosestPointOnBox(const OrientedBox& box, Vector3 point);
Vector3 ClosestPointOnSphere(const Sphere& sphere, Vector3 point);
Vector3 ClosestPointOnCapsule(const Capsule& capsule, Vector3 point);
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point);

Bounds BoundsOfBox(const OrientedBox& box);
Bounds BoundsOfSphere(const Sphere& sphere);
Bounds BoundsOfCapsule(const Capsule& capsule);
// The world box around a local box turned by rotation, scaled per axis and moved to position.
Bounds TransformBounds(const Bounds& local, Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Engine::detail
