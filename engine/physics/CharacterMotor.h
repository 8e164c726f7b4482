// CharacterMotor: one move of a character controller's capsule: out of anything it was pushed into,
// up by the motion's rise, along (sliding on walls, walking up walkable slopes), then down by its fall.
// When something too steep stopped it, the move is tried again raised by the step offset and kept only
// if that gets further and lands on walkable ground no higher than the step offset. Works on capsule
// centres; the controller moves its transform. Internal to the physics facility. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsQueries.h"

class btConvexShape;

namespace Engine::detail {

struct MotorHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  Vector3 direction;
  float length = 0;
};

struct MotorResult {
  Vector3 end;
  CollisionFlags flags = CollisionFlags::None;
  std::vector<MotorHit> hits;  // the first touch of each collider
};

class CharacterMotor {
 public:
  // shape is the capsule grown by the skin.
  CharacterMotor(const btConvexShape& shape, QueryFilter filter, float slopeLimit, float stepOffset);
  MotorResult Move(Vector3 start, Vector3 motion) const;

 private:
  enum class Pass { Side, Down };
  Vector3 Recover(Vector3 position) const;
  // True when the move ended standing on walkable ground.
  bool Attempt(Vector3 start, Vector3 motion, float step, MotorResult& out) const;
  Vector3 Slide(Vector3 position, Vector3 motion, Pass pass, MotorResult& out, bool& landed) const;
  bool Sweep(Vector3 position, Vector3 direction, float distance, RaycastHit& hit) const;
  static void Record(MotorResult& out, const RaycastHit& hit, Vector3 direction, float length);

  const btConvexShape& shape_;
  QueryFilter filter_;
  float walkable_;  // the smallest up component of a normal one can stand on
  float stepOffset_;
};

}  // namespace Engine::detail
