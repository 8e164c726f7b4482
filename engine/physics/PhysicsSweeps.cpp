/*
 * Runs overlaps, convex sweeps and penetration tests through Bullet, with a callback class for
 * each that collects the results. Their needsCollision methods apply Accepts before Bullet does
 * the costly shape test. Sweeps first clip their length to the world, then use Overlap to find
 * what the shape already touches, and pass that list to the sweep as colliders to skip. Bullet
 * answers with fractions of the clipped length, which are turned back into distances here.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::detail {
namespace {

// Holds references to the filter and the result list, so both must outlive the Bullet call.
class OverlapGather : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapGather(const btCollisionObject* probe, const QueryFilter& filter, std::vector<Collider*>& found)
      : found(found), probe_(probe), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(*PhysicsWorld::ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), filter_);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet may put the probe on either side of the pair, so the collider found is whichever
    // object is not the probe.
    const btCollisionObject* other =
        a->getCollisionObject() == probe_ ? b->getCollisionObject() : a->getCollisionObject();
    // Bullet can report points that are still slightly apart, with a positive distance; those are
    // dropped, and 0 counts as touching. A collider is added once per contact point, and Overlap
    // removes the repeats.
    if (point.getDistance() <= 0) found.push_back(PhysicsWorld::ColliderOf(other));
    return 0;
  }
  std::vector<Collider*>& found;

 private:
  const btCollisionObject* probe_;
  const QueryFilter& filter_;
};

class PenetrationGather : public btCollisionWorld::ContactResultCallback {
 public:
  PenetrationGather(const btCollisionObject* probe, const QueryFilter& filter) : probe_(probe), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(*PhysicsWorld::ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), filter_);
  }
  btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Here touching is not enough: only points that sink in are kept, so depth is above 0. A
    // distance of -0.05 becomes a depth of 0.05. One collider can add several entries, one per
    // point.
    if (p.getDistance() >= 0) return 0;
    const btVector3 n = first->getCollisionObject() == probe_ ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
    found.push_back({FromBt(n), -p.getDistance()});
    return 0;
  }
  std::vector<Penetration> found;

 private:
  const btCollisionObject* probe_;
  const QueryFilter& filter_;
};

// Works in two modes. For the closest hit, it keeps one entry and lowers the fraction so that
// Bullet can discard anything farther. For every hit, it leaves the fraction alone, since lowering
// it would lose the colliders behind the first one.
class SweepGather : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepGather(const QueryFilter& filter, const std::vector<Collider*>& skip, bool every, Vector3 direction,
              bool ignoreSeparating)
      : filter_(filter), skip_(skip), every_(every), direction_(direction), ignoreSeparating_(ignoreSeparating) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Collider* c = PhysicsWorld::ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return Accepts(*c, filter_) && std::find(skip_.begin(), skip_.end(), c) == skip_.end();
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btCollisionObject* object = result.m_hitCollisionObject;
    Collider* c = PhysicsWorld::ColliderOf(object);
    // Bullet may give the normal in the object's own space, in which case the object's rotation
    // brings it to world space. The hit point is already in world space despite its field name.
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    Hit hit{c, result.m_hitFraction, FromBt(normal).normalized(), FromBt(result.m_hitPointLocal)};
    // Moving along (1, 0, 0), a floor normal (0, 1, 0) has dot product 0 and is passed over, while
    // a wall normal (-1, 0, 0) gives -1 and is kept. Returning the unchanged fraction lets a
    // farther hit still be found.
    if (ignoreSeparating_ && Vector3::Dot(hit.normal, direction_) > -1e-4f) return m_closestHitFraction;
    if (!every_) {
      if (hits.empty() || hit.fraction < hits[0].fraction) hits.assign(1, hit);
      m_closestHitFraction = hit.fraction;
      return hit.fraction;
    }
    // A shape made of several parts can be hit more than once, so only the nearest hit per
    // collider is kept.
    auto it = std::find_if(hits.begin(), hits.end(), [c](const Hit& h) { return h.collider == c; });
    if (it == hits.end()) {
      hits.push_back(hit);
    } else if (hit.fraction < it->fraction) {
      *it = hit;
    }
    return m_closestHitFraction;
  }

  struct Hit {
    Collider* collider;
    float fraction;
    Vector3 normal;
    Vector3 point;
  };
  std::vector<Hit> hits;

 private:
  const QueryFilter& filter_;
  const std::vector<Collider*>& skip_;
  bool every_;
  Vector3 direction_;
  bool ignoreSeparating_;
};

std::vector<SweepGather::Hit> Sweep(const btConvexShape& shape, Vector3 position, Quaternion rotation,
                                    Vector3 direction, float length, const QueryFilter& filter,
                                    const std::vector<Collider*>& skip, bool every, bool ignoreSeparating = false) {
  SweepGather gather(filter, skip, every, direction, ignoreSeparating);
  // Both ends use the same rotation, so the shape slides without turning.
  const btQuaternion q = ToBt(rotation);
  PhysicsWorld::Get().bullet().convexSweepTest(&shape, btTransform(q, ToBt(position)),
                                               btTransform(q, ToBt(position + direction * length)), gather);
  // The list is a member of a local object, which a plain return would copy; the move avoids that.
  return std::move(gather.hits);
}

float BoundingRadius(const btCollisionShape& shape) {
  btVector3 center;
  btScalar radius;
  shape.getBoundingSphere(center, radius);
  // Measured from the shape's origin, not from its sphere's centre: a sphere of radius 0.5 centred
  // 1 unit away needs 1.5. ClipToWorld uses it as padding around the swept position.
  return radius + center.length();
}

}  // namespace

void Overlap(const btCollisionShape& shape, Vector3 position, Quaternion rotation, const QueryFilter& filter,
             std::vector<Collider*>& found) {
  found.clear();
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(ToBt(position, rotation));
  OverlapGather gather(&probe, filter, found);
  PhysicsWorld::Get().bullet().contactTest(&probe, gather);
  // std::unique removes only neighbours that are equal, so the sort must come first. It also gives
  // the id order that callers receive.
  std::sort(found.begin(), found.end(), ById);
  found.erase(std::unique(found.begin(), found.end()), found.end());
}

std::vector<Collider*> Overlap(const btCollisionShape& shape, Vector3 position, Quaternion rotation,
                               const QueryFilter& filter) {
  std::vector<Collider*> found;
  Overlap(shape, position, rotation, filter, found);
  return found;
}

bool SweepClosest(const btConvexShape& shape, Vector3 position, Quaternion rotation, Vector3 direction,
                  float maxDistance, const QueryFilter& filter, bool skipStartOverlaps, RaycastHit& hit,
                  bool ignoreSeparating) {
  float length;
  if (!ClipToWorld(position, direction, maxDistance, BoundingRadius(shape), length)) return false;
  // Uses the same pose and filter as the sweep. The list must stay alive until Sweep returns,
  // because the callback refers to it.
  const std::vector<Collider*> skip =
      skipStartOverlaps ? Overlap(shape, position, rotation, filter) : std::vector<Collider*>();
  const auto hits = Sweep(shape, position, rotation, direction, length, filter, skip, false, ignoreSeparating);
  if (hits.empty()) return false;
  // Clears what an earlier query may have left in the caller's hit, and runs only once there is
  // something to report.
  hit = RaycastHit();
  hit.SetCollider(hits[0].collider);
  // The fraction is relative to the clipped length, not to maxDistance: 0.25 of a length of 20 is
  // 5 units.
  hit.distance = hits[0].fraction * length;
  hit.normal = hits[0].normal;
  hit.point = hits[0].point;
  return true;
}

std::vector<RaycastHit> SweepEvery(const btConvexShape& shape, Vector3 position, Quaternion rotation,
                                   Vector3 direction, float maxDistance, const QueryFilter& filter) {
  std::vector<RaycastHit> out;
  float length;
  if (!ClipToWorld(position, direction, maxDistance, BoundingRadius(shape), length)) return out;
  // Colliders overlapped at the start are reported first and then skipped by the sweep, so none
  // appears twice. If ClipToWorld fails above, not even these are reported.
  const std::vector<Collider*> overlaps = Overlap(shape, position, rotation, filter);
  for (Collider* c : overlaps) {
    RaycastHit h;
    h.SetCollider(c);
    h.normal = -direction;
    out.push_back(h);
  }
  for (const auto& s : Sweep(shape, position, rotation, direction, length, filter, overlaps, true)) {
    RaycastHit h;
    h.SetCollider(s.collider);
    h.distance = s.fraction * length;
    h.normal = s.normal;
    h.point = s.point;
    out.push_back(h);
  }
  std::sort(out.begin(), out.end(), HitById);
  return out;
}

// Returns the contacts in the order Bullet gives them, neither sorted nor merged, so pushes from
// one collider may need combining by the caller.
std::vector<Penetration> Penetrations(const btCollisionShape& shape, Vector3 position, Quaternion rotation,
                                      const QueryFilter& filter) {
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(ToBt(position, rotation));
  PenetrationGather gather(&probe, filter);
  PhysicsWorld::Get().bullet().contactTest(&probe, gather);
  return std::move(gather.found);
}

}  // namespace Engine::detail
