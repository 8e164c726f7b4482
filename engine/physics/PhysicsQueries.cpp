/*
 * Casts rays in two stages and holds the filtering, ordering and clipping that the sweeps use too.
 * A ray is first cut to the box around the world, then Bullet's broadphase lists the colliders
 * whose boxes it may cross. Those that pass Accepts get the exact test in
 * PhysicsWorld::RaycastShape. RaycastClosest visits them by box distance so that it can stop
 * early, while RaycastEvery tests them all and sorts the hits by instance id.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::detail {
namespace {

// Where a ray is inside a box: [enter, exit] along it.
bool RaySpan(const Bounds& box, Vector3 origin, Vector3 direction, float& enter, float& exit) {
  // Cuts the ray against one pair of faces per axis and keeps the common part. For a box from x =
  // 2 to 5 and a ray along +x, an origin at 0 gives 2 to 5, one at 3 gives -1 to 2, and one at 6
  // gives -4 to -1, which is rejected as behind the ray. A negative enter therefore means that the
  // ray starts inside.
  enter = -std::numeric_limits<float>::infinity();
  exit = std::numeric_limits<float>::infinity();
  const Vector3 lo = box.min(), hi = box.max();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, so it only has to start between them.
    // Skipping the division also avoids 0 / 0 for an origin exactly on a face.
    if (direction[i] == 0) {
      if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - origin[i]) / direction[i], t2 = (hi[i] - origin[i]) / direction[i];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
  }
  return enter <= exit && exit >= 0;
}

// Collects what the broadphase reports without filtering. Bullet reads the inverse direction,
// signs and length from the base class, so the constructor must set them before rayTest;
// BT_LARGE_FLOAT stands in for dividing by zero.
class RayGather : public btBroadphaseRayCallback {
 public:
  RayGather(Vector3 direction, float length, std::vector<Collider*>& out) : out_(out) {
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1.0f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = length;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    out_.push_back(PhysicsWorld::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    return true;
  }

 private:
  std::vector<Collider*>& out_;
};

void RayCandidates(Vector3 origin, Vector3 direction, float length, std::vector<Collider*>& out) {
  RayGather gather(direction, length, out);
  PhysicsWorld::Get().bullet().getBroadphase()->rayTest(ToBt(origin), ToBt(origin + direction * length), gather);
}

}  // namespace

bool ClipToWorld(Vector3 origin, Vector3 direction, float maxDistance, float pad, float& length) {
  Bounds world;
  if (!PhysicsWorld::Get().WorldBounds(world)) return false;
  // The box grows with pad, because a swept shape can touch the world while its position stays
  // outside the bounds. Rays pass 0.
  world.Expand(2 * pad + 2);
  float enter, exit;
  if (!RaySpan(world, origin, direction, enter, exit)) return false;
  // Makes an infinite maxDistance finite, which the callers need to compute an end point. With
  // exit at 40, infinity becomes 40 and 10 stays 10. A negative maxDistance fails the next check.
  length = std::min(maxDistance, exit);
  return length >= 0;
}

bool ById(const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); }
bool HitById(const RaycastHit& a, const RaycastHit& b) { return ById(a.collider(), b.collider()); }

bool Accepts(const Collider& collider, const QueryFilter& filter) {
  const GameObject* go = collider.gameObject();
  if ((static_cast<unsigned>(filter.layerMask) & (1u << (go->layer() & 31))) == 0) return false;
  if (collider.isTrigger() && !filter.hitTriggers) return false;
  if (filter.ignoreObject && collider.transform()->IsChildOf(filter.ignoreObject->transform())) return false;
  if (filter.ignoreBody && PhysicsWorld::Get().BodyOf(collider) == filter.ignoreBody) return false;
  // The cast to CharacterController is valid only because IsController is tested first.
  if (filter.solidOnly && PhysicsWorld::IsController(collider) &&
      !static_cast<const CharacterController&>(collider).detectCollisions())
    return false;
  return true;
}

QueryFilter MoverFilter(const GameObject& mover) {
  QueryFilter filter;
  filter.layerMask = 0;
  // Starts from no layers and adds those the matrix allows: a mover on layer 3 that ignores only
  // layer 5 gets every bit but 5. The mask is a snapshot, so later matrix changes need a new
  // filter.
  for (int layer = 0; layer < 32; ++layer)
    if (!Physics::GetIgnoreLayerCollision(mover.layer() & 31, layer)) filter.layerMask |= static_cast<int>(1u << layer);
  filter.hitTriggers = false;
  filter.ignoreObject = &mover;
  filter.solidOnly = true;
  return filter;
}

bool RaycastClosest(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter, RaycastHit& hit) {
  float length;
  if (!ClipToWorld(origin, direction, maxDistance, 0, length)) return false;
  // Static so that frequent casts reuse the storage. Both lists are cleared on entry, and a cast
  // must finish before another one starts.
  static std::vector<Collider*> candidates;
  static std::vector<std::pair<float, Collider*>> ordered;
  candidates.clear();
  ordered.clear();
  RayCandidates(origin, direction, length, candidates);
  // Nearest boxes first: once a hit is nearer than the next box, nothing further can win.
  for (Collider* c : candidates) {
    float enter, exit;
    if (Accepts(*c, filter) && RaySpan(PhysicsWorld::BoundsOf(*c), origin, direction, enter, exit))
      ordered.emplace_back(std::max(enter, 0.0f), c);
  }
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return a.first < b.first || (a.first == b.first && a.second->GetInstanceID() < b.second->GetInstanceID());
  });
  Collider* best = nullptr;
  RaycastHit found;
  for (const auto& [enter, c] : ordered) {
    // The comparison is strict so that a box entered at exactly the best distance is still tested,
    // letting the lower id win a tie. With a hit at 4, a box entered at 4.5 ends the loop, since
    // its shape cannot be hit before its box.
    if (best && enter > found.distance) break;
    RaycastHit h;
    if (!PhysicsWorld::RaycastShape(*c, origin, direction, length, h)) continue;
    const bool nearer = !best || h.distance < found.distance ||
                        (h.distance == found.distance && c->GetInstanceID() < best->GetInstanceID());
    if (!nearer) continue;
    best = c;
    found = h;
  }
  if (!best) return false;
  // The caller's hit is written only on success, so a miss leaves it alone.
  hit = found;
  hit.SetCollider(best);
  return true;
}

std::vector<RaycastHit> RaycastEvery(Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter) {
  std::vector<RaycastHit> hits;
  float length;
  if (!ClipToWorld(origin, direction, maxDistance, 0, length)) return hits;
  std::vector<Collider*> candidates;
  RayCandidates(origin, direction, length, candidates);
  for (Collider* c : candidates) {
    RaycastHit h;
    if (!Accepts(*c, filter) || !PhysicsWorld::RaycastShape(*c, origin, direction, length, h)) continue;
    h.SetCollider(c);
    hits.push_back(h);
  }
  std::sort(hits.begin(), hits.end(), HitById);
  return hits;
}

}  // namespace Engine::detail
