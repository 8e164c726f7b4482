/*
 * Holds the body's settings and turns requests into state for the fixed step. AddForce sums pushes
 * into two accumulators, while position and rotation are read from and written to the object's
 * transform. A teleport first drops the pending move of its own kind, which would otherwise
 * override it at the next step. Enabling adds the body to the physics world and disabling removes
 * it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// Accumulated pushes, the impact velocity and pending moves are not copied, so a copy begins with
// nothing queued.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

// The floor keeps the divisions by mass in AddForce finite.
void Rigidbody::SetMass(float mass) { mass_ = mass < 1e-7f ? 1e-7f : mass; }

void Rigidbody::SetIsKinematic(bool on) {
  if (on == isKinematic_) return;
  isKinematic_ = on;
  if (on) {
    velocity_ = Vector3::zero();
    angularVelocity_ = Vector3::zero();
  }
}

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::SetPosition(Vector3 position) {
  pendingPosition_.reset();
  transform()->SetPosition(position);
}

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetRotation(Quaternion rotation) {
  pendingRotation_.reset();
  transform()->SetRotation(rotation);
}

// For a mass of 2, a push of 10 adds 5 per second as Force and 5 at once as Impulse.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force: acceleration_ += force / mass_; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::Impulse: velocityChange_ += force / mass_; break;
    case ForceMode::VelocityChange: velocityChange_ += force; break;
  }
}

void Rigidbody::OnEnable() { detail::PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() { detail::PhysicsWorld::Get().RemoveBody(*this); }

}  // namespace Engine
