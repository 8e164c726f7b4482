#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

// As in the engine, the object and transform of a collision are those of the other's rigid body, if any.
GameObject* Collision::gameObject() const {
  if (Rigidbody* body = rigidbody()) return body->gameObject();
  Collider* c = collider();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  if (Rigidbody* body = rigidbody()) return body->transform();
  Collider* c = collider();
  return c ? c->transform() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
  Collider* c = collider();
  return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace Engine
