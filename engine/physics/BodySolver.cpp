/*
 * Advances a world's rigid bodies by one step. Integrate turns a sent target, or velocity, forces
 * and drag, into a new pose; Resolve then pushes a non-kinematic body out of what it overlaps.
 * Bodies are finished one after another, so the order of the list matters to the outcome. Resync
 * follows each change of a transform, because the overlap search reads the collision objects'
 * world transforms.
 */
#include "engine/physics/BodySolver.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::detail {
namespace {

// A push out of one collider can drive the body into another, so the search repeats; the cap ends
// it for a body wedged between two walls.
constexpr int kResolveRounds = 4;

Vector3 Frozen(Vector3 v, RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
               RigidbodyConstraints z) {
  if (HasFlag(c, x)) v.x = 0;
  if (HasFlag(c, y)) v.y = 0;
  if (HasFlag(c, z)) v.z = 0;
  return v;
}

Vector3 FreezePosition(Vector3 v, RigidbodyConstraints c) {
  return Frozen(v, c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                RigidbodyConstraints::FreezePositionZ);
}

}  // namespace

void BodySolver::Step(PhysicsWorld& world, float deltaTime) {
  if (world.bodies().empty()) return;
  std::unordered_map<const Rigidbody*, std::vector<Collider*>> owned;
  for (Collider* c : world.colliders())
    if (Rigidbody* body = world.BodyOf(*c)) owned[body].push_back(c);
  const std::vector<Rigidbody*> bodies = world.bodies();  // sorted by instance id
  for (Rigidbody* body : bodies) {
    Integrate(*body, deltaTime);
    auto& colliders = owned[body];
    for (Collider* c : colliders) world.Resync(*c);
    if (!body->isKinematic()) Resolve(world, *body, colliders);
  }
}

void BodySolver::Integrate(Rigidbody& body, float dt) {
  Transform& t = *body.transform();
  Vector3 position = body.pendingPosition_ ? *body.pendingPosition_ : t.position();
  Quaternion rotation = body.pendingRotation_ ? *body.pendingRotation_ : t.rotation();
  const bool sentTo = body.pendingPosition_.has_value();
  const bool turnedTo = body.pendingRotation_.has_value();
  const bool sent = sentTo || turnedTo;
  // Targets, acceleration and velocity change are used up by one step. They are cleared for
  // kinematic bodies too, so nothing piles up there to burst out once the body turns dynamic.
  body.pendingPosition_.reset();
  body.pendingRotation_.reset();
  const Vector3 acceleration = body.acceleration_, change = body.velocityChange_;
  body.acceleration_ = body.velocityChange_ = Vector3::zero();
  if (body.isKinematic_) {
    if (sent) t.SetPositionAndRotation(position, rotation);
    return;
  }
  Vector3 v = body.velocity_ + change + acceleration * dt;
  if (body.useGravity_) v += Physics::gravity() * dt;
  // Dividing by 1 + drag * dt slows a body without reversing it, however large the drag: drag 2
  // and dt 0.02 turn a speed of 10 into 10 / 1.04, about 9.6.
  v = FreezePosition(v / (1 + body.drag_ * dt), body.constraints_);
  Vector3 w = Frozen(body.angularVelocity_ / (1 + body.angularDrag_ * dt), body.constraints_,
                     RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                     RigidbodyConstraints::FreezeRotationZ);
  body.velocity_ = v;
  body.angularVelocity_ = w;
  // Taken here because Resolve later removes the part of velocity_ that points into contacts.
  body.impactVelocity_ = v;
  if (!sentTo) position += v * dt;
  if (const float speed = w.magnitude(); speed > 0 && !turnedTo)
    rotation = Quaternion::Normalize(Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, w / speed) * rotation);
  t.SetPositionAndRotation(position, rotation);
}

void BodySolver::Resolve(PhysicsWorld& world, Rigidbody& body, const std::vector<Collider*>& colliders) {
  std::vector<Vector3> pushedAgainst;
  for (int round = 0; round < kResolveRounds; ++round) {
    Vector3 push;
    float deepest = 0;
    for (Collider* c : colliders) {
      const btCollisionObject* object = PhysicsWorld::ObjectOf(*c);
      if (!object || c->isTrigger()) continue;
      QueryFilter filter = MoverFilter(*c->gameObject());
      filter.ignoreBody = &body;
      const btTransform& t = object->getWorldTransform();
      const Vector3 at = FromBt(t.getOrigin());
      for (const Penetration& p : Penetrations(*object->getCollisionShape(), at, FromBt(t.getRotation()), filter)) {
        pushedAgainst.push_back(p.normal);
        // Only the deepest overlap is undone in a round: adding up the pushes of two floor tiles,
        // each 0.1 deep, would lift the body by 0.2.
        if (p.depth > deepest) {
          deepest = p.depth;
          push = p.normal * p.depth;
        }
      }
    }
    push = FreezePosition(push, body.constraints_);
    // Also stops when the push lies wholly along frozen axes, as the next round would find the
    // same overlaps.
    if (deepest <= 0 || push.sqrMagnitude() == 0) break;
    body.transform()->SetPosition(body.transform()->position() + push);
    for (Collider* c : colliders) world.Resync(*c);
  }
  // A negative dot is motion into the obstacle: velocity (1, -3, 0) against normal (0, 1, 0) gives
  // -3 and leaves (1, 0, 0). Motion away from it is kept.
  for (Vector3 n : pushedAgainst) {
    const float into = Vector3::Dot(body.velocity_, n);
    if (into < 0) body.velocity_ -= n * into;
  }
}

}  // namespace Engine::detail

