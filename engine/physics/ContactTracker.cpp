/*
 * Turns the contacts found after a physics step into enter, stay and exit calls on handlers. Step
 * gathers the touching pairs, compares them with live_, stores the new list and only then delivers
 * the events. live_ has to stay sorted by key, because Compare merges two sorted lists and IsLive
 * searches by halves. Exit and Drop take one collider's pairs out of live_, the first telling the
 * handlers and the second silently.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::detail {
namespace {

// Solid shapes this close count as touching, so that a body resting on the floor stays in contact.
constexpr float kContactOffset = 0.01f;
// Further points are dropped, but the pair still counts as touching.
constexpr std::size_t kMaxContacts = 8;

// A controller with detectCollisions off loses its solid contacts only: Reports settles trigger
// pairs before it asks this.
bool TakesCollisions(const Collider& c) {
  return !PhysicsWorld::IsController(c) || static_cast<const CharacterController&>(c).detectCollisions();
}

// The engine's rule for which pairs report anything; trigger tells which kind they report.
bool Reports(PhysicsWorld& world, Collider& a, Collider& b, bool& trigger) {
  if (a.gameObject() == b.gameObject()) return false;
  Rigidbody* ra = world.BodyOf(a);
  Rigidbody* rb = world.BodyOf(b);
  // Colliders of one body never report each other.
  if (ra && ra == rb) return false;
  if (Physics::GetIgnoreLayerCollision(a.gameObject()->layer(), b.gameObject()->layer())) return false;
  trigger = a.isTrigger() || b.isTrigger();
  // For a trigger, a body of either kind or a controller on one side is enough.
  if (trigger) return ra || rb || PhysicsWorld::IsController(a) || PhysicsWorld::IsController(b);
  if (!TakesCollisions(a) || !TakesCollisions(b)) return false;
  // A solid pair needs a body that is not kinematic, so a controller against a plain wall, or two
  // kinematic bodies, report nothing here.
  return (ra && !ra->isKinematic()) || (rb && !rb->isKinematic());
}

// Collects the colliders whose broadphase boxes meet the tested one, with the smaller instance ID
// first. Colliders 7 and 12 thus give (7, 12) whichever of them is searched from, which lets
// Touching remove the duplicate.
class Neighbours : public btBroadphaseAabbCallback {
 public:
  Neighbours(Collider* self, std::vector<std::pair<Collider*, Collider*>>& out) : self_(self), out_(out) {}
  bool process(const btBroadphaseProxy* proxy) override {
    Collider* other = PhysicsWorld::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (other == self_) return true;
    if (self_->GetInstanceID() < other->GetInstanceID()) {
      out_.emplace_back(self_, other);
    } else {
      out_.emplace_back(other, self_);
    }
    return true;
  }

 private:
  Collider* self_;
  std::vector<std::pair<Collider*, Collider*>>& out_;
};

class PairContacts : public btCollisionWorld::ContactResultCallback {
 public:
  PairContacts(Collider& a, Collider& b, float limit) : a_(a), b_(b), limit_(limit) {
    // Bullet needs the threshold to report shapes that are close but still apart.
    m_closestDistanceThreshold = limit;
  }
  btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* first, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // With limit 0 a trigger needs real overlap, while solid shapes 0.005 apart pass under 0.01.
    if (p.getDistance() >= limit_) return 0;
    touching = true;
    if (contacts.size() >= kMaxContacts) return 0;
    // Bullet may pass the two objects in either order, and its normal points from its B towards
    // its A. Swapping by order makes the stored normal point towards a_ and puts the stored point
    // on the surface of b_.
    const bool aFirst = first->getCollisionObject() == PhysicsWorld::ObjectOf(a_);
    const btVector3 normal = aFirst ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
    const btVector3 point = aFirst ? p.getPositionWorldOnB() : p.getPositionWorldOnA();
    contacts.push_back({FromBt(point), FromBt(normal), p.getDistance(), &a_, &b_});
    return 0;
  }
  bool touching = false;
  std::vector<ContactPoint> contacts;

 private:
  Collider& a_;
  Collider& b_;
  float limit_;
};

// Used for colliders without a rigid body: only a controller moves by itself, and the rest count
// as still.
Vector3 VelocityOf(Collider& c) {
  if (PhysicsWorld::IsController(c)) return static_cast<CharacterController&>(c).velocity();
  return Vector3::zero();
}

template <class Handler>
std::vector<Ref<Component>> Receivers(Collider& self) {
  // Held as Ref because a handler may destroy components while the list is being walked.
  std::vector<Ref<Component>> out;
  auto collect = [&out](GameObject* go) {
    for (Component* c : go->components())
      if (dynamic_cast<Handler*>(c)) out.emplace_back(c);
  };
  collect(self.gameObject());
  Rigidbody* body = self.attachedRigidbody();
  // Comparing the objects keeps handlers from being called twice when the body sits on the
  // collider's own object.
  if (body && body->gameObject() != self.gameObject()) collect(body->gameObject());
  return out;
}

}  // namespace

std::vector<ContactTracker::Pair> ContactTracker::Touching(PhysicsWorld& world) {
  std::vector<std::pair<Collider*, Collider*>> candidates;
  btBroadphaseInterface* broadphase = world.bullet().getBroadphase();
  for (Collider* c : world.colliders()) {
    // Only colliders with a body or controller start a search. A static one is still found as the
    // neighbour of a moving one, and two static ones could not report anyway.
    if (!PhysicsWorld::ObjectOf(*c) || !(world.BodyOf(*c) || PhysicsWorld::IsController(*c))) continue;
    Bounds box = PhysicsWorld::BoundsOf(*c);
    box.Expand(2 * kContactOffset);
    Neighbours neighbours(c, candidates);
    broadphase->aabbTest(ToBt(box.min()), ToBt(box.max()), neighbours);
  }
  auto byKey = [](const auto& p, const auto& q) {
    return std::pair(p.first->GetInstanceID(), p.second->GetInstanceID()) <
           std::pair(q.first->GetInstanceID(), q.second->GetInstanceID());
  };
  // Puts duplicates side by side for unique, and gives live_ the key order that the later merge
  // and search rely on.
  std::sort(candidates.begin(), candidates.end(), byKey);
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  std::vector<Pair> touching;
  for (auto [a, b] : candidates) {
    bool trigger = false;
    if (!Reports(world, *a, *b, trigger)) continue;
    PairContacts contacts(*a, *b, trigger ? 0.0f : kContactOffset);
    world.bullet().contactPairTest(PhysicsWorld::ObjectOf(*a), PhysicsWorld::ObjectOf(*b), contacts);
    if (!contacts.touching) continue;
    touching.push_back({{a->GetInstanceID(), b->GetInstanceID()}, a, b, trigger, std::move(contacts.contacts)});
  }
  return touching;
}

// Walks both lists once in key order. With before (1,2), (1,5) and now (1,5), (2,3), the result is
// exit (1,2), stay (1,5), enter (2,3).
std::vector<ContactTracker::Event> ContactTracker::Compare(const std::vector<Pair>& before,
                                                           const std::vector<Pair>& now) {
  std::vector<Event> events;
  std::size_t i = 0, j = 0;
  while (i < before.size() || j < now.size()) {
    if (j == now.size() || (i < before.size() && before[i].key < now[j].key)) {
      events.push_back({Kind::Exit, before[i++]});
    } else if (i == before.size() || now[j].key < before[i].key) {
      events.push_back({Kind::Enter, now[j++]});
    } else if (before[i].trigger != now[j].trigger) {
      // A pair that changed between trigger and solid ends as one kind and begins as the other, so
      // each handler type gets a matching enter and exit.
      events.push_back({Kind::Exit, before[i++]});
      events.push_back({Kind::Enter, now[j++]});
    } else {
      ++i;
      // Stay carries the new pair, with this step's contact points.
      events.push_back({Kind::Stay, now[j++]});
    }
  }
  return events;
}

void ContactTracker::Step(PhysicsWorld& world) {
  std::vector<Pair> now = Touching(world);
  const std::vector<Event> events = Compare(live_, now);
  // Stored before any handler runs, so that an Exit or Drop made from a handler edits the current
  // list, and IsLive sees the change.
  live_ = std::move(now);
  // Handlers may disable colliders; a pair that ended meanwhile has had its exit already.
  for (const Event& e : events)
    if (e.kind == Kind::Exit || IsLive(e.pair)) Deliver(e);
}

void ContactTracker::Exit(Collider& collider) {
  std::vector<Event> exits;
  std::erase_if(live_, [&](const Pair& p) {
    if (p.a.get() != &collider && p.b.get() != &collider) return false;
    exits.push_back({Kind::Exit, p});
    return true;
  });
  // Handlers run only after the erase has finished, since they may reach live_ again; the pairs
  // are already gone, so a nested Exit does not repeat them.
  for (const Event& e : exits) Deliver(e);
}

void ContactTracker::Drop(Collider& collider) {
  std::erase_if(live_, [&](const Pair& p) { return p.a.get() == &collider || p.b.get() == &collider; });
}

bool ContactTracker::IsLive(const Pair& pair) const {
  auto it = std::lower_bound(live_.begin(), live_.end(), pair.key,
                             [](const Pair& p, const Key& key) { return p.key < key; });
  // The kind must match too, or an event could go out for a pair that is now of the other kind.
  return it != live_.end() && it->key == pair.key && it->trigger == pair.trigger;
}

void ContactTracker::Deliver(const Event& e) {
  Ref<Collider> first = e.pair.a, second = e.pair.b;
  if (!first || !second) return;
  if (e.pair.trigger) {
    auto notify = [&](Ref<Collider>& self, Ref<Collider>& other) {
      for (Ref<Component>& r : Receivers<ITriggerHandler>(*self)) {
        // Checked for each receiver, because the handler before it may have destroyed the next
        // component or the other collider.
        if (!r || !other) continue;
        auto* h = dynamic_cast<ITriggerHandler*>(r.get());
        if (e.kind == Kind::Enter) h->OnTriggerEnter(*other);
        if (e.kind == Kind::Stay) h->OnTriggerStay(*other);
        if (e.kind == Kind::Exit) h->OnTriggerExit(*other);
      }
    };
    notify(first, second);
    if (first && second) notify(second, first);
    return;
  }
  auto velocity = [](Collider& c) {
    Rigidbody* body = c.attachedRigidbody();
    if (!body) return VelocityOf(c);
    return body->isKinematic() ? body->velocity() : body->impactVelocity_;
  };
  // The second collider gets the same points seen from its side: normals reversed and the two
  // colliders swapped.
  std::vector<ContactPoint> flipped = e.pair.contacts;
  for (ContactPoint& p : flipped) {
    p.normal = -p.normal;
    std::swap(p.thisCollider, p.otherCollider);
  }
  const bool exit = e.kind == Kind::Exit;
  // Seen from the first collider: if it falls at (0, -3, 0) onto a still one, it gets (0, 3, 0)
  // and the other gets (0, -3, 0).
  const Vector3 relative = exit ? Vector3::zero() : velocity(*second) - velocity(*first);
  auto notify = [&](Ref<Collider>& self, Ref<Collider>& other, std::vector<ContactPoint> contacts, Vector3 rel) {
    // Exit events carry no contact points, although the ended pair still holds its last ones.
    const Collision collision(other.get(), exit ? std::vector<ContactPoint>() : std::move(contacts), rel);
    for (Ref<Component>& r : Receivers<ICollisionHandler>(*self)) {
      if (!r || !other) continue;
      auto* h = dynamic_cast<ICollisionHandler*>(r.get());
      if (e.kind == Kind::Enter) h->OnCollisionEnter(collision);
      if (e.kind == Kind::Stay) h->OnCollisionStay(collision);
      if (e.kind == Kind::Exit) h->OnCollisionExit(collision);
    }
  };
  notify(first, second, e.pair.contacts, relative);
  if (first && second) notify(second, first, std::move(flipped), -relative);
}

}  // namespace Engine::detail
