/*
 * Works out one capsule move as a chain of closest-hit sweeps and keeps no state between calls.
 * Move first pushes the start out of overlaps, then runs Attempt flat and, if something blocked it
 * sideways, once more with the step height. Both runs begin at the same recovered position, so
 * their ends can be compared. Attempt sweeps upwards itself and leaves the sideways and downward
 * passes to Slide, while Record gathers the hits into the result.
 */
#include "engine/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace Engine::detail {
namespace {

constexpr int kSlideRounds = 4;
constexpr int kRecoverRounds = 4;
// Each sweep stops this short of what it meets, so that the next one does not start inside it.
constexpr float kGap = 1e-3f;
// A normal must point up by more than this to set Below, and walkable_ is never smaller.
constexpr float kFlat = 1e-4f;
// Overlaps shallower than this are rounding, not something to get out of.
constexpr float kShallow = 1e-4f;

}  // namespace

// A limit of 45 degrees gives a walkable_ just under 0.7071; the slack lets a slope of exactly the
// limit pass despite rounding. At 90 degrees the cosine is about zero and kFlat takes over, so
// vertical walls stay unwalkable. The shape is held by reference and must outlive the motor.
CharacterMotor::CharacterMotor(const btConvexShape& shape, QueryFilter filter, float slopeLimit, float stepOffset)
    : shape_(shape),
      filter_(filter),
      walkable_(std::max(kFlat, std::cos(slopeLimit * Mathf::Deg2Rad) - 1e-5f)),
      stepOffset_(stepOffset) {}

MotorResult CharacterMotor::Move(Vector3 start, Vector3 motion) const {
  const Vector3 from = Recover(start);
  MotorResult flat;
  Attempt(from, motion, 0, flat);
  const Vector3 side(motion.x, 0, motion.z);
  if (stepOffset_ <= 0 || !HasFlag(flat.flags, CollisionFlags::Sides) || side.sqrMagnitude() == 0) return flat;
  MotorResult stepped;
  const bool landed = Attempt(from, motion, stepOffset_, stepped);
  auto along = [&](Vector3 end) { return Vector3::Dot(end - from, side); };
  // The move's own upward motion is taken off, so that a jump does not count against the step
  // offset.
  const float rise = stepped.end.y - from.y - std::max(motion.y, 0.0f);
  if (landed && rise <= stepOffset_ + kGap && along(stepped.end) > along(flat.end) + 1e-4f) return stepped;
  return flat;
}

// Takes the deepest overlap first and queries again after each push, because a push changes the
// other overlaps. It gives up after kRecoverRounds, so a tightly wedged capsule may still overlap.
Vector3 CharacterMotor::Recover(Vector3 position) const {
  for (int round = 0; round < kRecoverRounds; ++round) {
    const auto found = Penetrations(shape_, position, Quaternion::identity(), filter_);
    auto deepest = std::max_element(found.begin(), found.end(),
                                    [](const Penetration& a, const Penetration& b) { return a.depth < b.depth; });
    if (deepest == found.end() || deepest->depth < kShallow) break;
    position += deepest->normal * (deepest->depth + kGap);
  }
  return position;
}

bool CharacterMotor::Attempt(Vector3 start, Vector3 motion, float step, MotorResult& out) const {
  out = MotorResult();
  Vector3 position = start;
  const float up = std::max(motion.y, 0.0f);
  const float down = std::max(-motion.y, 0.0f);
  const Vector3 side(motion.x, 0, motion.z);
  if (side.sqrMagnitude() == 0) step = 0;
  float risen = up + step;
  if (risen > 0) {
    RaycastHit hit;
    if (Sweep(position, Vector3::up(), risen, hit)) {
      const float travel = std::max(0.0f, hit.distance - kGap);
      Record(out, hit, Vector3::up(), travel);
      // Only a cut in the motion's own rise counts as hitting a ceiling. With up 0 and step 0.3, a
      // sweep stopped at 0.1 just makes the step lower.
      if (travel < up) out.flags |= CollisionFlags::Above;
      risen = travel;
    }
    position.y += risen;
  }
  bool landed = false;
  position = Slide(position, side, Pass::Side, out, landed);
  // The downward pass gives back only the height gained by stepping: up 0.2 and step 0.3, stopped
  // at 0.4, leaves 0.2 to return.
  const float stepped = std::max(0.0f, risen - up);
  landed = false;
  position = Slide(position, Vector3(0, -(down + stepped), 0), Pass::Down, out, landed);
  out.end = position;
  return landed;
}

Vector3 CharacterMotor::Slide(Vector3 position, Vector3 motion, Pass pass, MotorResult& out, bool& landed) const {
  Vector3 remaining = motion;
  for (int round = 0; round < kSlideRounds; ++round) {
    const float distance = remaining.magnitude();
    if (distance < 1e-6f) break;
    const Vector3 direction = remaining / distance;
    RaycastHit hit;
    if (!Sweep(position, direction, distance, hit)) {
      position += remaining;
      break;
    }
    const float travel = std::max(0.0f, hit.distance - kGap);
    position += direction * travel;
    Record(out, hit, direction, travel);
    remaining = direction * (distance - travel);
    const Vector3 n = hit.normal;
    const bool walkable = n.y >= walkable_;
    if (pass == Pass::Side) {
      if (walkable) {
        remaining = Vector3::ProjectOnPlane(remaining, n);
        continue;
      }
      // A wall, or a slope too steep: slide along it without climbing it.
      out.flags |= CollisionFlags::Sides;
      // Dropping the up component keeps a steep slope from turning sideways motion into a climb:
      // (-0.8, 0.6, 0) acts as the wall (-1, 0, 0).
      Vector3 wall(n.x, 0, n.z);
      wall = wall.sqrMagnitude() > 0 ? wall.normalized() : n;
      remaining = Vector3::ProjectOnPlane(remaining, wall);
      continue;
    }
    if (n.y > kFlat) {
      out.flags |= CollisionFlags::Below;
      if (walkable) {
        landed = true;
        // Stopping here keeps the capsule from creeping down a walkable slope; on a steeper one
        // the rest of the fall slides on.
        break;
      }
    }
    remaining = Vector3::ProjectOnPlane(remaining, n);
  }
  return position;
}

bool CharacterMotor::Sweep(Vector3 position, Vector3 direction, float distance, RaycastHit& hit) const {
  return SweepClosest(shape_, position, Quaternion::identity(), direction, distance, filter_, false, hit, true);
}

void CharacterMotor::Record(MotorResult& out, const RaycastHit& hit, Vector3 direction, float length) {
  for (const MotorHit& h : out.hits)
    if (h.collider.get() == hit.collider()) return;
  out.hits.push_back({hit.collider(), hit.point, hit.normal, direction, length});
}

}  // namespace Engine::detail
