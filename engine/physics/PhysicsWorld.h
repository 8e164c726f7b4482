// PhysicsWorld: the one collision world behind every collider: its Bullet objects, the lists of
// colliders and rigid bodies in it, the sync of collider poses from their transforms (which clears the
// hasChanged flag of the transforms it reads), and the fixed step (bodies, then trigger and collision
// events). Internal to the physics facility; made on first use, it hooks itself into the frame loop.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BodySolver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"

namespace Engine {

class Rigidbody;

namespace detail {

// A collider's life in the world; exists while the collider is enabled on an active object.
struct ColliderProxy {
  btCollisionObject object;
  std::unique_ptr<btCollisionShape> shape;
  Collider::Pose pose;
  Bounds bounds;
  Ref<Rigidbody> body;
  std::uint64_t bodyEpoch = 0;
  int index = -1;
  bool inBullet = false;
  bool isController = false;
};

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  btCollisionWorld& bullet() { return *world_; }
  static Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
  }

  // Membership, from the collider's enable, disable and destruction.
  void Add(Collider& collider);
  void Remove(Collider& collider);  // touching pairs get their exit events first
  void Drop(Collider& collider);    // no events: the collider is being destroyed
  void Rebuild(Collider& collider);  // its shape settings changed
  void Resync(Collider& collider);   // read its transform now

  void SyncTransforms();
  void AutoSync();

  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  const std::vector<Collider*>& colliders() const { return colliders_; }
  const std::vector<Rigidbody*>& bodies() const { return bodies_; }
  // The body attached as of the last sync.
  Rigidbody* BodyOf(const Collider& collider);
  static bool IsController(const Collider& collider) { return collider.proxy_->isController; }
  static const Bounds& BoundsOf(const Collider& collider) { return collider.proxy_->bounds; }
  static btCollisionObject* ObjectOf(const Collider& collider) {
    return collider.proxy_ && collider.proxy_->inBullet ? &collider.proxy_->object : nullptr;
  }
  static const Collider::Pose& PoseOf(const Collider& collider) { return collider.proxy_->pose; }
  // The shape's own ray test, at the pose of the last sync.
  static bool RaycastShape(const Collider& collider, Vector3 origin, Vector3 direction, float maxDistance,
                           RaycastHit& hit) {
    return collider.RaycastShape(origin, direction, maxDistance, hit);
  }

  // The box around everything in the world; false when the world is empty.
  bool WorldBounds(Bounds& out) const;
  ContactTracker& contacts() { return contacts_; }

  void Step(float deltaTime);
  void Reset();

 private:
  PhysicsWorld();
  void Place(Collider& collider, const Collider::Pose& pose);
  void Insert(Collider& collider);
  void Withdraw(Collider& collider);
  void Forget(Collider& collider);
  void UpdateBounds(ColliderProxy& proxy);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btNullPairCache> pairs_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btCollisionWorld> world_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::uint64_t bodyEpoch_ = 1;
  int treeChanges_ = 0;
  ContactTracker contacts_;
  BodySolver solver_;
};

}  // namespace detail
}  // namespace Engine
