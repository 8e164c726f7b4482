// Physics: the world's settings (gravity, the layer collision matrix, whether queries see triggers and
// sync moved transforms first) and its queries: ray casts, sphere and box sweeps, overlaps. Queries
// see the colliders that are enabled on active objects, at their poses as of the last sync (each fixed
// step, SyncTransforms, or every query when autoSyncTransforms is on). Lists of hits and colliders come
// in the order of the colliders' instance ids, not by distance. Static; main thread only.
//
//   Engine::RaycastHit hit;
//   const int floor = Engine::LayerMask::GetMask("Floor");
//   if (Engine::Physics::Raycast(from, Engine::Vector3::down(), hit, Engine::Mathf::Infinity, floor,
//                                Engine::QueryTriggerInteraction::Ignore)) { ... hit.point ... }
//   for (Engine::Collider* c : Engine::Physics::OverlapSphere(center, 5.0f, targets)) { ... }
#pragma once

#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  // ---- Settings (restored to their defaults when tests reset the engine) ----
  static Vector3 gravity();  // (0, -9.81, 0)
  static void SetGravity(Vector3 gravity);
  static bool queriesHitTriggers();  // true
  static void SetQueriesHitTriggers(bool on);
  static bool queriesHitBackfaces();  // false
  static void SetQueriesHitBackfaces(bool on);
  static bool autoSyncTransforms();  // false
  static void SetAutoSyncTransforms(bool on);
  // Colliders on two ignored layers neither block each other nor report contacts; queries are not
  // affected (they have masks).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Moves every collider whose transform changed since the last sync to its new pose.
  static void SyncTransforms();

  // ---- Ray casts: the nearest hit, every hit (one per collider), or every hit into a buffer ----
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  // The number of hits written; the first ones in collider order when the buffer is too small.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                             int layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);

  // ---- Sweeps. The single-hit forms pass over colliders the shape overlaps where it starts; the
  // all-hit forms report those with distance 0, point zero and the normal against the direction. ----
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                         float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                         int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = Mathf::Infinity,
                                               int layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                                               int layerMask = DefaultRaycastLayers,
                                               QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction,
                      Quaternion orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hitInfo,
                      Quaternion orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation = Quaternion::identity(),
                                            float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);

  // ---- Overlaps (touching counts) ----
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  // The same into results (cleared first), whose storage is reused: no allocation once it is large enough.
  // Returns the count.
  static int OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Collider*>& results,
                                   int layerMask = AllLayers,
                                   QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity(), int layerMask = AllLayers,
                                           QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);

  // Whether the two colliders, put at the given poses, overlap; if so, the direction and distance to
  // move the first one by to separate them.
  static bool ComputePenetration(const Collider& colliderA, Vector3 positionA, Quaternion rotationA,
                                 const Collider& colliderB, Vector3 positionB, Quaternion rotationB,
                                 Vector3& direction, float& distance);
};

}  // namespace Engine
