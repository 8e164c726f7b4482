/*
 * Turns the public casts, overlaps and settings calls into work for the detail query functions,
 * which talk to Bullet. A cast goes through Prepare, which may sync moved transforms and makes the
 * direction a unit vector. It then builds a clamped shape if it needs one, packs the layer mask
 * and trigger choice into a QueryFilter, and hands over. Overlaps have no direction, so they call
 * AutoSync themselves. The settings live in one function-local object that the setters, the
 * getters and Filter share. ComputePenetration stands apart: it tests two temporary objects
 * against each other and applies no filter.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

struct PhysicsSettings {
  Vector3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;
  bool queriesHitBackfaces = false;
  bool autoSyncTransforms = false;
  // The matrix is kept symmetric by IgnoreLayerCollision, which writes both rows, so a reader may
  // look up a pair in either order. All zero bits means that every pair of layers collides.
  std::array<std::uint32_t, 32> ignored{};  // bit j of row i: layers i and j do not collide
};

// The settings are built on first use, and the same first call registers the reset hook, once per
// process. The hook assigns defaults into the existing object instead of replacing it, so
// references returned earlier stay valid after a reset.
PhysicsSettings& PhysicsData() {
  static PhysicsSettings s;
  static bool hooked = [] {
    AddResetHook([] { PhysicsData() = PhysicsSettings(); });
    return true;
  }();
  (void)hooked;
  return s;
}

// Collide and UseGlobal are the two values that can let triggers in, and UseGlobal does so only
// while the global flag is on. Any other value leaves them out. The flag is read on each call, so
// changing it affects the next query. The ignore fields keep their defaults, so public queries
// exclude no object or body.
detail::QueryFilter Filter(int layerMask, QueryTriggerInteraction query) {
  detail::QueryFilter f;
  f.layerMask = layerMask;
  f.hitTriggers = query == QueryTriggerInteraction::Collide ||
                  (query == QueryTriggerInteraction::UseGlobal && PhysicsData().queriesHitTriggers);
  return f;
}

// Every query starts here: sync when asked to, and refuse a cast without a direction.
bool Prepare(Vector3& direction) {
  // The sync has to come before the query reads any collider pose. It runs even when the direction
  // then turns out to be unusable.
  detail::PhysicsWorld::Get().AutoSync();
  direction = direction.normalized();
  // The comparison is also false for NaN, so a direction that cannot be normalized ends the cast
  // here instead of reaching Bullet. The caller's own vector is unchanged, since the casts take
  // direction by value and normalize their copy. Because it is a unit vector, distances along it
  // are world units: (0, 0, 5) with maxDistance 10 reaches 10 units, not 50.
  return direction.sqrMagnitude() > 0;
}

// Shared by the single-hit sphere casts. A zero or negative radius is raised to 0.0001, so Bullet
// gets a sphere with some size. The true argument asks SweepClosest to pass over colliders that
// the sphere overlaps at origin.
bool SphereSweep(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                 int layerMask, QueryTriggerInteraction query) {
  if (!Prepare(direction)) return false;
  btSphereShape sphere(std::max(radius, 1e-4f));
  return detail::SweepClosest(sphere, origin, Quaternion::identity(), direction, maxDistance,
                              Filter(layerMask, query), true, hit);
}

// Raises each half extent to at least 0.0001, which covers flat, zero and negative sizes.
btBoxShape MakeBox(Vector3 halfExtents) {
  const Vector3 h = Vector3::Max(halfExtents, Vector3::one() * 1e-4f);
  btBoxShape box(detail::ToBt(h));
  // Bullet keeps a box's outer size and takes the margin out of its inside, so a margin larger
  // than a half extent would turn the core inside out. Capping it at a quarter of the thinnest
  // half extent prevents that: for (0.5, 0.02, 0.5) the cap is 0.005, used whenever kBoxMargin is
  // larger.
  box.setMargin(std::min(detail::kBoxMargin, 0.25f * std::min({h.x, h.y, h.z})));
  return box;
}

}  // namespace

// ---- PhysicsSettings ----

Vector3 Physics::gravity() { return PhysicsData().gravity; }
void Physics::SetGravity(Vector3 gravity) { PhysicsData().gravity = gravity; }
bool Physics::queriesHitTriggers() { return PhysicsData().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { PhysicsData().queriesHitTriggers = on; }
bool Physics::queriesHitBackfaces() { return PhysicsData().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool on) { PhysicsData().queriesHitBackfaces = on; }
bool Physics::autoSyncTransforms() { return PhysicsData().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool on) { PhysicsData().autoSyncTransforms = on; }

// Sets or clears one bit in each of two rows. Ignoring layers 3 and 5 sets bit 5 (value 32) in row
// 3 and bit 3 (value 8) in row 5. When both layers are the same, the same bit is written twice
// with the same result. An out-of-range layer is logged and changes nothing, which also keeps the
// array index and the shift valid.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Debug::LogError("Physics::IgnoreLayerCollision: layers must be between 0 and 31");
    return;
  }
  // The shifted 1 is unsigned so that layer 31 can use the top bit without signed overflow.
  auto set = [ignore](std::uint32_t& row, int bit) { row = ignore ? row | (1u << bit) : row & ~(1u << bit); };
  set(PhysicsData().ignored[layer1], layer2);
  set(PhysicsData().ignored[layer2], layer1);
}

// An out-of-range layer reads as not ignored, without the error that the setter logs.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return (PhysicsData().ignored[layer1] >> layer2) & 1u;
}

void Physics::SyncTransforms() { detail::PhysicsWorld::Get().SyncTransforms(); }

// ---- Ray casts ----

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
  // The overload below does the work and this hit is thrown away, so both forms agree on what
  // counts as a hit.
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, query);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
  if (!Prepare(direction)) return false;
  return detail::RaycastClosest(origin, direction, maxDistance, Filter(layerMask, query), hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction query) {
  return Raycast(ray.origin, ray.direction, maxDistance, layerMask, query);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
  return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, query);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction query) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, query);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction query) {
  if (!Prepare(direction)) return {};
  return detail::RaycastEvery(origin, direction, maxDistance, Filter(layerMask, query));
}

// Gathers the full list through RaycastAll and copies the front of it. With five hits and room for
// three, it writes the three with the lowest instance ids and returns 3, so the nearest hit may be
// among those dropped. Elements past the returned count keep their old contents, and an empty span
// gives 0.
int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction query) {
  const auto hits = RaycastAll(ray, maxDistance, layerMask, query);
  const std::size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

// ---- Sweeps ----

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                         int layerMask, QueryTriggerInteraction query) {
  return SphereSweep(origin, radius, direction, hitInfo, maxDistance, layerMask, query);
}

bool Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                         QueryTriggerInteraction query) {
  RaycastHit hit;
  return SphereSweep(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, query);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                         QueryTriggerInteraction query) {
  return SphereSweep(ray.origin, radius, ray.direction, hitInfo, maxDistance, layerMask, query);
}

// Clamps the radius as SphereSweep does, but goes to SweepEvery, which reports the colliders
// overlapped at the start instead of passing over them.
std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction query) {
  if (!Prepare(direction)) return {};
  btSphereShape sphere(std::max(radius, 1e-4f));
  return detail::SweepEvery(sphere, origin, Quaternion::identity(), direction, maxDistance, Filter(layerMask, query));
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction query) {
  return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, query);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, Quaternion orientation,
                      float maxDistance, int layerMask, QueryTriggerInteraction query) {
  RaycastHit hit;
  return BoxCast(center, halfExtents, direction, hit, orientation, maxDistance, layerMask, query);
}

// Normalizes direction first, then sweeps the box with a fixed orientation. When it returns false,
// hitInfo is as the caller left it.
bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hitInfo,
                      Quaternion orientation, float maxDistance, int layerMask, QueryTriggerInteraction query) {
  if (!Prepare(direction)) return false;
  btBoxShape box = MakeBox(halfExtents);
  return detail::SweepClosest(box, center, orientation, direction, maxDistance, Filter(layerMask, query), true,
                              hitInfo);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            Quaternion orientation, float maxDistance, int layerMask,
                                            QueryTriggerInteraction query) {
  if (!Prepare(direction)) return {};
  btBoxShape box = MakeBox(halfExtents);
  return detail::SweepEvery(box, center, orientation, direction, maxDistance, Filter(layerMask, query));
}

// ---- Overlaps ----

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction query) {
  detail::PhysicsWorld::Get().AutoSync();
  btSphereShape sphere(std::max(radius, 1e-4f));
  return detail::Overlap(sphere, position, Quaternion::identity(), Filter(layerMask, query));
}

// Passes the caller's vector straight to Overlap, which clears it before filling it, so the size
// afterwards is the count of this query alone.
int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Collider*>& results, int layerMask,
                                   QueryTriggerInteraction query) {
  detail::PhysicsWorld::Get().AutoSync();
  btSphereShape sphere(std::max(radius, 1e-4f));
  detail::Overlap(sphere, position, Quaternion::identity(), Filter(layerMask, query), results);
  return static_cast<int>(results.size());
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction query) {
  detail::PhysicsWorld::Get().AutoSync();
  btBoxShape box = MakeBox(halfExtents);
  return detail::Overlap(box, center, orientation, Filter(layerMask, query));
}

// Builds the whole overlap list and asks whether it is empty, so it costs as much as
// OverlapSphere. The mask must be passed on explicitly because the two functions have different
// defaults: this one leaves out IgnoreRaycastLayer and OverlapSphere does not.
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction query) {
  return !OverlapSphere(position, radius, layerMask, query).empty();
}

}  // namespace Engine

namespace Engine {
namespace {

// The deepest contact of a pair, with its normal turned to push the first collider out.
class DeepestContact : public btCollisionWorld::ContactResultCallback {
 public:
  explicit DeepestContact(const btCollisionObject* first) : first_(first) {}
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet gives penetration as a negative distance, so contacts at -0.1, -0.3 and 0.02 leave
    // depth at 0.3. Depth starts at 0, so pairs that are apart or just touching never set a
    // normal.
    if (-point.getDistance() > depth) {
      depth = -point.getDistance();
      // The normal on B points from B towards A, and Bullet may pass the pair in either order.
      // Flipping it when the first collider is not A makes it push the first collider out in both
      // cases.
      normal = a->getCollisionObject() == first_ ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    }
    return 0;
  }
  float depth = 0;
  btVector3 normal{0, 0, 0};

 private:
  // Compared by address only, so it must be the very object given to contactPairTest.
  const btCollisionObject* first_;
};

// The collider's shape put where its transform would be at (position, rotation), keeping its offset.
btTransform Placed(const Collider& collider, const btCollisionObject& object, Vector3 position, Quaternion rotation) {
  const Collider::Pose& pose = detail::PhysicsWorld::PoseOf(collider);
  // Undoing the pose leaves the object's transform relative to it. Without rotation, a pose at x =
  // 10 and an object at x = 12 give an offset of 2, so placing the collider at x = 0 puts its
  // shape at x = 2. The pose and the object's transform must belong to the same moment, or the
  // difference between them would count as offset.
  const btTransform offset = detail::ToBt(pose.position, pose.rotation).inverse() * object.getWorldTransform();
  return detail::ToBt(position, rotation) * offset;
}

}  // namespace

bool Physics::ComputePenetration(const Collider& colliderA, Vector3 positionA, Quaternion rotationA,
                                 const Collider& colliderB, Vector3 positionB, Quaternion rotationB,
                                 Vector3& direction, float& distance) {
  // The outputs are cleared before the early returns, so a false result leaves a zero direction
  // and distance.
  direction = Vector3::zero();
  distance = 0;
  const btCollisionObject* a = detail::PhysicsWorld::ObjectOf(colliderA);
  const btCollisionObject* b = detail::PhysicsWorld::ObjectOf(colliderB);
  if (!a || !b) return false;
  // The probes borrow the colliders' shapes and are never added to the world, so the real objects
  // keep their poses and contacts. The casts only drop const because setCollisionShape takes a
  // non-const pointer.
  btCollisionObject probeA, probeB;
  probeA.setCollisionShape(const_cast<btCollisionShape*>(a->getCollisionShape()));
  probeA.setWorldTransform(Placed(colliderA, *a, positionA, rotationA));
  probeB.setCollisionShape(const_cast<btCollisionShape*>(b->getCollisionShape()));
  probeB.setWorldTransform(Placed(colliderB, *b, positionB, rotationB));
  DeepestContact deepest(&probeA);
  detail::PhysicsWorld::Get().bullet().contactPairTest(&probeA, &probeB, deepest);
  // Touching without sinking in counts as no penetration, unlike the overlap queries, where
  // touching counts.
  if (deepest.depth <= 0) return false;
  direction = detail::FromBt(deepest.normal).normalized();
  distance = deepest.depth;
  return true;
}

}  // namespace Engine
