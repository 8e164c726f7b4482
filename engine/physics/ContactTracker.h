// ContactTracker: finds, at each fixed step, which pairs of colliders touch and tells their objects:
// trigger enter, stay and exit, and collision enter, stay and exit, pair by pair in the order of the
// two colliders' instance ids. A pair counts only when one of the two moves (a rigid body, or a
// character controller for triggers; a non-kinematic rigid body for collisions) and their layers
// collide. Internal to the physics facility, owned by the PhysicsWorld. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace Engine {

class Collider;

namespace detail {

class PhysicsWorld;

class ContactTracker {
 public:
  void Step(PhysicsWorld& world);
  // The collider leaves the world: its touching pairs end now, with exit events.
  void Exit(Collider& collider);
  // The collider is being destroyed: its pairs end without events.
  void Drop(Collider& collider);
  void Clear() { live_.clear(); }

 private:
  using Key = std::pair<int, int>;  // instance ids, lower first
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    Key key;
    Ref<Collider> a, b;  // a has the lower id
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // seen from a
  };
  struct Event {
    Kind kind;
    Pair pair;
  };

  std::vector<Pair> Touching(PhysicsWorld& world);
  static std::vector<Event> Compare(const std::vector<Pair>& before, const std::vector<Pair>& now);
  bool IsLive(const Pair& pair) const;
  void Deliver(const Event& event);

  std::vector<Pair> live_;  // sorted by key
};

}  // namespace detail
}  // namespace Engine
