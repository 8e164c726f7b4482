// BodySolver: moves the rigid bodies at each fixed step: kinematic bodies to where they were sent,
// dynamic ones by gravity, forces and drag, then out of the solid colliders they sank into, losing the
// velocity that pointed into them. Internal to the physics facility, owned by the PhysicsWorld.
// Main thread only.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;

namespace detail {

class PhysicsWorld;

class BodySolver {
 public:
  void Step(PhysicsWorld& world, float deltaTime);

 private:
  static void Integrate(Rigidbody& body, float deltaTime);
  static void Resolve(PhysicsWorld& world, Rigidbody& body, const std::vector<Collider*>& colliders);
};

}  // namespace detail
}  // namespace Engine
