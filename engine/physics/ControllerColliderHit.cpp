/*
 * Looks up the struck object, its transform and its rigid body through the collider reference,
 * giving null when that is empty, so callers must check the result.
 */
#include "engine/physics/ControllerColliderHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

GameObject* ControllerColliderHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* ControllerColliderHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* ControllerColliderHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace Engine
