/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and destruction
 * drops it if it still has a proxy. The spatial queries answer with a neutral value while proxy_
 * is null, and otherwise call AutoSync before reading the shape.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::Collider() = default;

// proxy_ is left null, so a copy starts outside the world and enters through its own OnEnable.
Collider::Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
  if (proxy_) detail::PhysicsWorld::Get().Drop(*this);
}

void Collider::OnEnable() { detail::PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { detail::PhysicsWorld::Get().Remove(*this); }

Bounds Collider::bounds() const {
  if (!proxy_) return Bounds();
  detail::PhysicsWorld::Get().AutoSync();
  return proxy_ ? proxy_->bounds : Bounds();
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
  if (!proxy_) return position;
  detail::PhysicsWorld::Get().AutoSync();
  return ClosestPointOnShape(position);
}

Rigidbody* Collider::attachedRigidbody() const {
  // A disabled body does not end the walk.
  for (const Transform* t = transform(); t; t = t->parent())
    for (Rigidbody* body : t->gameObject()->GetComponents<Rigidbody>())
      if (body->isActiveAndEnabled()) return body;
  return nullptr;
}

const btCollisionObject* Collider::collisionObject() const { return detail::PhysicsWorld::ObjectOf(*this); }

void Collider::ShapeChanged() {
  if (proxy_) detail::PhysicsWorld::Get().Rebuild(*this);
}

}  // namespace Engine
