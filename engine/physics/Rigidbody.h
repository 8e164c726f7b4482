// Rigidbody: makes its object (and the colliders on it and below it) a moving body: gravity, forces,
// velocity and drag are integrated at each fixed step, and the body is pushed out of the solid
// colliders it runs into (no bounce, no friction). A kinematic body moves only where it is put. A
// component owned by its GameObject. Main thread only.
//
//   auto* body = pet->AddComponent<Engine::Rigidbody>();
//   body->SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
//   body->AddForce(Engine::Vector3::up() * 8.0f, Engine::ForceMode::VelocityChange);   // a jump
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

namespace detail {
class BodySolver;
class ContactTracker;
}  // namespace detail

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody : public Behaviour {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);

  float mass() const { return mass_; }
  void SetMass(float mass);  // at least 1e-7
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on) { useGravity_ = on; }
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
  // Radians per second, about the world axes.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 velocity) { angularVelocity_ = velocity; }

  // The body's pose is its object's world pose; setting it teleports the body at once.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  // Where the body goes at the next fixed step (how kinematic bodies are driven).
  void MovePosition(Vector3 position) { pendingPosition_ = position; }
  void MoveRotation(Quaternion rotation) { pendingRotation_ = rotation; }

  // Force and Acceleration act over the next step; Impulse and VelocityChange at once in it.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::BodySolver;
  friend class detail::ContactTracker;

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  // Accumulated until the next step: velocity change per second, and velocity change at once.
  Vector3 acceleration_;
  Vector3 velocityChange_;
  // The velocity before the last step's contacts took their part (what a collision reports).
  Vector3 impactVelocity_;
  std::optional<Vector3> pendingPosition_;
  std::optional<Quaternion> pendingRotation_;
};

}  // namespace Engine
