/*
 * Keeps the Bullet objects of the colliders in step with their transforms and runs the fixed step
 * on top of them. A collider enters through Add, which gives it a proxy, and leaves through
 * Forget; in between, SyncTransforms hands changed ones to Resync, which either moves the Bullet
 * object or withdraws it and inserts it with a new shape. The rigid body of a collider is cached
 * in its proxy and counts as current only while the proxy's epoch equals bodyEpoch_.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::detail {
namespace {

// Slack around each broadphase box, so that a shape lying exactly on a query's edge is still found.
constexpr float kBroadphasePad = 1e-3f;

Collider::Pose PoseFrom(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

// Exact comparison without a tolerance, so even the smallest move is carried into Bullet.
bool SamePose(const Collider::Pose& a, const Collider::Pose& b) {
  auto same = [](Vector3 u, Vector3 v) { return u.x == v.x && u.y == v.y && u.z == v.z; };
  return same(a.position, b.position) && same(a.scale, b.scale) && a.rotation.x == b.rotation.x &&
         a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: colliders that outlive static destruction must still find it.
  static PhysicsWorld* world = [] {
    auto* w = new PhysicsWorld();
    // The hooks capture w because the static is still being initialised here; they are registered
    // once, with the only instance.
    AddFrameHook(FrameHook::FixedStep, [w] { w->Step(Time::fixedDeltaTime()); });
    AddResetHook([w] { w->Reset(); });
    return w;
  }();
  return *world;
}

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      pairs_(std::make_unique<btNullPairCache>()),
      broadphase_(std::make_unique<btDbvtBroadphase>(pairs_.get())),
      world_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), config_.get())) {
  // Pairs are found per step from the few moving colliders, never by the broadphase itself.
  broadphase_->m_deferedcollide = true;
  world_->setForceUpdateAllAabbs(false);
}

void PhysicsWorld::Add(Collider& collider) {
  assert(!collider.proxy_);
  auto proxy = std::make_unique<ColliderProxy>();
  proxy->index = static_cast<int>(colliders_.size());
  proxy->isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
  proxy->object.setUserPointer(&collider);
  collider.proxy_ = std::move(proxy);
  colliders_.push_back(&collider);
  Place(collider, PoseFrom(*collider.transform()));
  Insert(collider);
  collider.proxy_->body = collider.attachedRigidbody();
  collider.proxy_->bodyEpoch = bodyEpoch_;
}

void PhysicsWorld::Remove(Collider& collider) {
  if (!collider.proxy_) return;
  // Exit events may run code that destroys or disables this collider, so both the reference and
  // the proxy are checked again before Forget uses them.
  Ref<Collider> alive(&collider);
  contacts_.Exit(collider);
  if (!alive || !collider.proxy_) return;
  Forget(collider);
}

void PhysicsWorld::Drop(Collider& collider) {
  if (!collider.proxy_) return;
  contacts_.Drop(collider);
  Forget(collider);
}

// Removes in constant time by moving the last collider into the freed slot, so the order of
// colliders_ is not stable. If the collider is itself the last one, it is written over itself and
// then popped, which is why its proxy is reset only at the end.
void PhysicsWorld::Forget(Collider& collider) {
  Withdraw(collider);
  const int index = collider.proxy_->index;
  Collider* last = colliders_.back();
  colliders_[index] = last;
  last->proxy_->index = index;
  colliders_.pop_back();
  collider.proxy_.reset();
}

void PhysicsWorld::Rebuild(Collider& collider) {
  if (!collider.proxy_) return;
  Withdraw(collider);
  Place(collider, collider.proxy_->pose);
  Insert(collider);
}

void PhysicsWorld::Resync(Collider& collider) {
  ColliderProxy& proxy = *collider.proxy_;
  if (proxy.bodyEpoch != bodyEpoch_ || collider.transform()->hasChanged()) {
    proxy.body = collider.attachedRigidbody();
    proxy.bodyEpoch = bodyEpoch_;
  }
  const Collider::Pose pose = PoseFrom(*collider.transform());
  if (SamePose(pose, proxy.pose)) return;
  proxy.pose = pose;
  // A true result means the built shape no longer fits the new pose, so it has to be built again;
  // otherwise moving the existing object is enough.
  if (collider.Place(pose)) {
    Withdraw(collider);
    Insert(collider);
    return;
  }
  if (proxy.inBullet) proxy.object.setWorldTransform(ToBt(collider.ShapeOrigin(), collider.ShapeRotation()));
  UpdateBounds(proxy);
}

void PhysicsWorld::Place(Collider& collider, const Collider::Pose& pose) {
  collider.proxy_->pose = pose;
  collider.Place(pose);
}

void PhysicsWorld::Insert(Collider& collider) {
  ColliderProxy& proxy = *collider.proxy_;
  proxy.shape = collider.BuildShape();
  // A collider without a shape stays listed with empty bounds and inBullet false, so a later
  // Rebuild or Resync can still insert it.
  if (!proxy.shape) {
    proxy.bounds = Bounds();
    return;
  }
  proxy.object.setCollisionShape(proxy.shape.get());
  proxy.object.setWorldTransform(ToBt(collider.ShapeOrigin(), collider.ShapeRotation()));
  world_->addCollisionObject(&proxy.object);
  ++treeChanges_;
  proxy.inBullet = true;
  UpdateBounds(proxy);
}

void PhysicsWorld::Withdraw(Collider& collider) {
  ColliderProxy& proxy = *collider.proxy_;
  // The Bullet object holds a plain pointer to the shape, so it leaves the world before the shape
  // is freed.
  if (proxy.inBullet) world_->removeCollisionObject(&proxy.object);
  proxy.inBullet = false;
  proxy.shape.reset();
}

void PhysicsWorld::UpdateBounds(ColliderProxy& proxy) {
  if (!proxy.inBullet) {
    proxy.bounds = Bounds();
    return;
  }
  const Collider& collider = *ColliderOf(&proxy.object);
  proxy.bounds = collider.ShapeBounds();
  const btVector3 pad(kBroadphasePad, kBroadphasePad, kBroadphasePad);
  // Only the tree's box is padded; proxy.bounds keeps the exact one. The broadphase handle exists
  // only while the object is in the world, hence the early return above.
  broadphase_->setAabb(proxy.object.getBroadphaseHandle(), ToBt(proxy.bounds.min()) - pad,
                       ToBt(proxy.bounds.max()) + pad, dispatcher_.get());
}

void PhysicsWorld::SyncTransforms() {
  // The tree grown one insertion at a time is rebuilt once enough of it is new.
  if (treeChanges_ > 16 + static_cast<int>(colliders_.size()) / 8) {
    broadphase_->m_sets[0].optimizeTopDown();
    treeChanges_ = 0;
  }
  // Two passes: colliders sharing a transform all see its change before the flag is cleared.
  static std::vector<Collider*> changed;
  changed.clear();
  for (Collider* c : colliders_) {
    if (c->transform()->hasChanged()) {
      changed.push_back(c);
    } else if (c->proxy_->bodyEpoch != bodyEpoch_) {
      c->proxy_->body = c->attachedRigidbody();
      c->proxy_->bodyEpoch = bodyEpoch_;
    }
  }
  for (Collider* c : changed)
    if (c->proxy_) Resync(*c);
  for (Collider* c : changed) c->transform()->SetHasChanged(false);
}

void PhysicsWorld::AutoSync() {
  if (Physics::autoSyncTransforms()) SyncTransforms();
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  bodies_.push_back(&body);
  // Keeps bodies() in instance id order, whatever order the bodies were added in.
  std::stable_sort(bodies_.begin(), bodies_.end(),
                   [](const Rigidbody* a, const Rigidbody* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  // Makes every cached body stale at once; each collider looks its own up again at the next sync
  // or BodyOf call.
  ++bodyEpoch_;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  std::erase(bodies_, &body);
  ++bodyEpoch_;
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) {
  ColliderProxy& proxy = *collider.proxy_;
  if (proxy.bodyEpoch != bodyEpoch_) {
    proxy.body = collider.attachedRigidbody();
    proxy.bodyEpoch = bodyEpoch_;
  }
  return proxy.body.get();
}

bool PhysicsWorld::WorldBounds(Bounds& out) const {
  if (world_->getNumCollisionObjects() == 0) return false;
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  out.SetMinMax(FromBt(lo), FromBt(hi));
  return true;
}

void PhysicsWorld::Step(float deltaTime) {
  // The solver needs current collider poses, and the contacts are taken after the bodies have
  // moved.
  SyncTransforms();
  solver_.Step(*this, deltaTime);
  contacts_.Step(*this);
}

// Forgets the tracked contacts only; colliders and bodies stay registered.
void PhysicsWorld::Reset() { contacts_.Clear(); }

}  // namespace Engine::detail
