/*
 * Each of the four engine callbacks asks Counts about the other collider and, if it matters,
 * invokes the matching event without arguments, so listeners learn that a contact happened but not
 * with what.
 */
#include "plimora/core/CollisionDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Plimora {

bool CollisionDetector::Counts(const Engine::Collider* other) const {
  if (!_isDetectingOnlyPlayer) return true;
  // A null collider fails only here; with the filter off it counts.
  return other && other->CompareTag("PlayerCollider");
}

void CollisionDetector::OnTriggerEnter(Engine::Collider& other) {
  if (Counts(&other)) onTriggerEnter.Invoke();
}

void CollisionDetector::OnTriggerExit(Engine::Collider& other) {
  if (Counts(&other)) onTriggerExit.Invoke();
}

void CollisionDetector::OnCollisionEnter(const Engine::Collision& collision) {
  if (Counts(collision.collider())) onCollisionEnter.Invoke();
}

void CollisionDetector::OnCollisionExit(const Engine::Collision& collision) {
  if (Counts(collision.collider())) onCollisionExit.Invoke();
}

}  // namespace Plimora
