// PhysicsQueries: the query engine behind Physics and the character controller: ray casts with exact
// shape tests (PhysicsQueries.cpp), convex sweeps and overlaps through Bullet (PhysicsSweeps.cpp), all
// filtered by layer mask, trigger choice and (for movers) the collider's own object. Internal to the
// physics facility. Main thread only.
#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class btCollisionShape;
class btConvexShape;

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

namespace detail {

struct QueryFilter {
  int layerMask = ~0;
  bool hitTriggers = true;
  const GameObject* ignoreObject = nullptr;  // a mover's own colliders, and those of the objects below it
  const Rigidbody* ignoreBody = nullptr;     // a body's own colliders
  bool solidOnly = false;  // movers: skip controllers that take no collisions, as triggers are skipped
};

bool Accepts(const Collider& collider, const QueryFilter& filter);
bool ById(const Collider* a, const Collider* b);
bool HitById(const RaycastHit& a, const RaycastHit& b);
// A cast cannot meet anything past the box around the world: the length it needs, false for none.
bool ClipToWorld(Vector3 origin, Vector3 direction, float maxDistance, float pad, float& length);
// What a mover runs into: solid colliders not its own, on the layers the collision matrix lets it meet.
QueryFilter MoverFilter(const GameObject& mover);

// direction is a unit vector in all of these; maxDistance may be infinite.
bool RaycastClosest(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter, RaycastHit& hit);
std::vector<RaycastHit> RaycastEvery(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter);

std::vector<Collider*> Overlap(const btCollisionShape& shape, Vector3 position, Quaternion rotation,
                               const QueryFilter& filter);
// The same into found, which keeps its storage.
void Overlap(const btCollisionShape& shape, Vector3 position, Quaternion rotation, const QueryFilter& filter,
             std::vector<Collider*>& found);

// The nearest hit of the shape moved from position along direction. With skipStartOverlaps, colliders
// that the shape already overlaps at position are passed over.
// With ignoreSeparating, touches whose normal does not face the motion are passed over (a mover slides
// along what it already touches).
bool SweepClosest(const btConvexShape& shape, Vector3 position, Quaternion rotation, Vector3 direction,
                  float maxDistance, const QueryFilter& filter, bool skipStartOverlaps, RaycastHit& hit,
                  bool ignoreSeparating = false);
std::vector<RaycastHit> SweepEvery(const btConvexShape& shape, Vector3 position, Quaternion rotation,
                                   Vector3 direction, float maxDistance, const QueryFilter& filter);

// Where the shape at a pose sinks into accepted colliders; each normal pushes the shape out.
struct Penetration {
  Vector3 normal;
  float depth = 0;
};
std::vector<Penetration> Penetrations(const btCollisionShape& shape, Vector3 position, Quaternion rotation,
                                      const QueryFilter& filter);

}  // namespace detail
}  // namespace Engine
