/*
 * Moves an upright capsule through the world and reports what it met. Move syncs the colliders,
 * has a CharacterMotor find the end point and hits, stores the new position, flags and velocity,
 * and only then calls the handlers, so they see the finished state. Place ignores the object's
 * rotation for the capsule's axis, which stays vertical.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Receivers are gathered before the first call and held by Ref, since a handler may destroy
// components; a receiver or collider gone by its turn is skipped.
void Tell(CharacterController& controller, const std::vector<detail::MotorHit>& hits) {
  if (hits.empty()) return;
  std::vector<Ref<Component>> receivers;
  for (Component* c : controller.gameObject()->components())
    if (dynamic_cast<IControllerColliderHitHandler*>(c)) receivers.emplace_back(c);
  for (const detail::MotorHit& h : hits) {
    const ControllerColliderHit hit{&controller, h.collider, h.point, h.normal, h.direction, h.length};
    for (Ref<Component>& r : receivers)
      if (r && hit.collider) dynamic_cast<IControllerColliderHitHandler*>(r.get())->OnControllerColliderHit(hit);
  }
}

}  // namespace

// Copies the settings only; flags and velocity start afresh, so a copy is not grounded until it
// has moved.
CharacterController::CharacterController(const CharacterController& other)
    : Collider(other),
      center_(other.center_),
      radius_(other.radius_),
      height_(other.height_),
      slopeLimit_(other.slopeLimit_),
      stepOffset_(other.stepOffset_),
      skinWidth_(other.skinWidth_),
      minMoveDistance_(other.minMoveDistance_),
      detectCollisions_(other.detectCollisions_) {}

void CharacterController::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CharacterController::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

CollisionFlags CharacterController::Move(Vector3 motion) {
  if (!inWorld()) {
    Debug::LogError("CharacterController::Move called on a controller that is disabled or inactive");
    return CollisionFlags::None;
  }
  // Leaves before any state is written, so isGrounded() keeps the answer of the last real move.
  if (motion.magnitude() < minMoveDistance_) return CollisionFlags::None;
  auto& world = detail::PhysicsWorld::Get();
  world.AutoSync();
  world.Resync(*this);
  const float segment = std::max(segment_, 0.0f);
  // The skin is added to the radius but not the segment, so it surrounds the ends as well: radius
  // 0.5 and skin 0.08 make 0.58 all round.
  const auto shape = detail::MakeCapsuleShape(1, capsule_.radius + skinWidth_, segment);
  const detail::CharacterMotor motor(*shape, detail::MoverFilter(*gameObject()), slopeLimit_, stepOffset_);
  const Vector3 start = origin_;
  const detail::MotorResult result = motor.Move(start, motion);
  // A handler called by Tell may destroy this controller; self then turns false and the local
  // result is returned instead of the member.
  Ref<CharacterController> self(this);
  // origin_ is the capsule's centre, not the object's position, so only the distance travelled is
  // carried over.
  transform()->SetPosition(transform()->position() + (result.end - start));
  world.Resync(*this);
  flags_ = result.flags;
  const float dt = Time::deltaTime();
  // Uses the distance covered, not the motion asked for, so a blocked move shows as slower; a zero
  // frame time gives zero.
  velocity_ = dt > 0 ? (result.end - start) / dt : Vector3::zero();
  Tell(*this, result.hits);
  return self ? flags_ : result.flags;
}

bool CharacterController::Place(const Pose& pose) {
  const Vector3 s(std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z));
  // Only the x and z scales widen the capsule; y stretches its height.
  const float r = std::fabs(radius_) * std::max(s.x, s.z);
  const float segment = std::max(std::fabs(height_) * s.y - 2 * r, 0.0f);
  const bool resized = r != capsule_.radius || segment != segment_;
  origin_ = pose.position + pose.rotation * Vector3::Scale(center_, pose.scale);
  const Vector3 half(0, segment * 0.5f, 0);
  capsule_ = {origin_ - half, origin_ + half, r};
  segment_ = segment;
  return resized;
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape() const {
  return detail::MakeCapsuleShape(1, capsule_.radius, std::max(segment_, 0.0f));
}

bool CharacterController::RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
  detail::ShapeRayHit h;
  if (!detail::RaycastCapsule(capsule_, origin, direction, maxDistance, h)) return false;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  return true;
}

}  // namespace Engine
