/*
 * Looks the rigid body and transform up through the collider on each call, so both read as null
 * once the collider does.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Transform* RaycastHit::transform() const {
  if (Rigidbody* body = rigidbody()) return body->transform();
  Collider* c = collider();
  return c ? c->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider();
  return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace Engine
