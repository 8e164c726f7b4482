// CharacterController: an upright capsule that walks through the world by Move: it stops at solid
// colliders and slides along them, steps up onto ledges no higher than stepOffset, refuses slopes
// steeper than slopeLimit, keeps skinWidth of room around itself, and says what it touched. It is a
// collider too (triggers see it; queries hit it). A component owned by its GameObject. Main thread only.
//
//   auto* capsule = player->AddComponent<Engine::CharacterController>();
//   capsule->SetCenter({0, 1, 0});
//   Engine::CollisionFlags flags = capsule->Move((direction * speed + Engine::Vector3::up() * ySpeed) * dt);
//   if (capsule->isGrounded()) ...
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeGeometry.h"

namespace Engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) { return (set & flag) == flag && flag != CollisionFlags::None; }

class CharacterController : public Collider {
 public:
  CharacterController() = default;
  CharacterController(const CharacterController& other);

  // Moves by motion at once (the transform follows); what the move touched. A move shorter than
  // minMoveDistance does nothing and changes no state.
  CollisionFlags Move(Vector3 motion);
  bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags_; }
  // The last move divided by the frame time it happened in.
  Vector3 velocity() const { return velocity_; }

  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  float slopeLimit() const { return slopeLimit_; }  // degrees
  void SetSlopeLimit(float degrees) { slopeLimit_ = Mathf::Clamp(degrees, 0.0f, 180.0f); }
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float offset) { stepOffset_ = offset < 0 ? 0 : offset; }
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width) { skinWidth_ = width < 0.0001f ? 0.0001f : width; }
  float minMoveDistance() const { return minMoveDistance_; }
  void SetMinMoveDistance(float distance) { minMoveDistance_ = distance < 0 ? 0 : distance; }
  // Whether other controllers and rigid bodies run into this one.
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool on) { detectCollisions_ = on; }

  // The capsule as it stands in the world now (not inflated by the skin).
  const detail::Capsule& capsule() const { return capsule_; }

 protected:
  bool Place(const Pose& pose) override;
  std::unique_ptr<btCollisionShape> BuildShape() const override;
  Vector3 ShapeOrigin() const override { return origin_; }
  Quaternion ShapeRotation() const override { return Quaternion::identity(); }
  bool RaycastShape(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const override;
  Vector3 ClosestPointOnShape(Vector3 point) const override { return detail::ClosestPointOnCapsule(capsule_, point); }
  Bounds ShapeBounds() const override { return detail::BoundsOfCapsule(capsule_); }

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2;
  float slopeLimit_ = 45;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.08f;
  float minMoveDistance_ = 0.001f;
  bool detectCollisions_ = true;

  CollisionFlags flags_ = CollisionFlags::None;
  Vector3 velocity_;
  detail::Capsule capsule_;
  Vector3 origin_;
  float segment_ = -1;
};

}  // namespace Engine
