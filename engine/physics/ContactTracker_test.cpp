/*
 * Drives the engine through short scenes and compares the contact events that objects hear with an
 * expected list. Recorder components append one text line per event to a log shared by the file,
 * and the fixture builds colliders, advances the engine and empties that log. Instance ids follow
 * creation order here, so the order in which a test creates its objects decides the order of the
 * lines it expects.
 */
#include "engine/physics/ContactTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

std::vector<std::string> events;
std::size_t sinceChange = 0;  // where the lines after the last enter or exit begin

// Writes "receiver kind other" for every event it hears.
class Recorder : public Behaviour, public ITriggerHandler, public ICollisionHandler {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other, true); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Note("hit", *c.collider());
    // Copied, because the tests read the contact after the callback and the step have returned.
    lastEnter = c;
  }
  void OnCollisionStay(const Collision& c) override { Note("touch", *c.collider(), true); }
  void OnCollisionExit(const Collision& c) override { Note("part", *c.collider()); }
  Collision lastEnter;

 private:
  // Enters and exits are written unconditionally; a stay is dropped when the same line already
  // stands after the latest change. With two lines logged, an exit sets sinceChange to 3 and then
  // becomes the third line, so the search range starts out empty. The append has to follow
  // directly, since until then sinceChange lies one past the end of the log.
  void Note(const char* kind, Collider& other, bool stay = false) {
    const std::string line = gameObject()->name() + " " + kind + " " + other.gameObject()->name();
    // Stays repeat every step; one line says the pair kept touching.
    if (stay && std::find(events.begin() + sinceChange, events.end(), line) != events.end()) return;
    if (!stay) sinceChange = events.size() + 1;
    events.push_back(line);
  }
};

class ContactTrackerTest : public ::testing::Test {
 protected:
  // The log outlives each fixture, so lines from an earlier test would otherwise leak into the
  // next one.
  ContactTrackerTest() { Clear(); }
  static void Clear() {
    events.clear();
    sinceChange = 0;
  }
  GameObject* Object(const char* name, Vector3 position, bool recorder = true) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    if (recorder) go->AddComponent<Recorder>();
    return go;
  }
  // The flag is set before any step runs, so the tracker first meets this box as a trigger and not
  // as a solid collider.
  BoxCollider* Trigger(const char* name, Vector3 position) {
    auto* box = Object(name, position)->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    return box;
  }
  // A kinematic body with its box collider on a child object.
  Rigidbody* Mover(const char* name, Vector3 position) {
    auto* go = Object(name, position);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    // Both the child and its parent carry a Recorder, which lets the tests tell events for the
    // collider's object from those passed on to the body's object.
    auto* part = GameObject::Create(std::string(name) + "-part", go->transform());
    part->AddComponent<Recorder>();
    part->AddComponent<BoxCollider>();
    return body;
  }
  void Step(int frames = 1) { engine.Frames(frames); }

  TestEngine engine{1.0 / 50};
};

// Three steps of overlap give one enter and two stays, and the log folds the stays into one line
// per receiver. The gate was created first and has the lower id, so its line leads, followed by
// the collider's object and then the body's.
TEST_F(ContactTrackerTest, TriggerEntersStaysAndExitsOnBothSidesAndTheBody) {
  Trigger("gate", {0, 0, 0});
  auto* body = Mover("cart", {-3, 0, 0});
  Step(2);
  EXPECT_TRUE(events.empty());
  body->MovePosition({0.2f, 0, 0});
  Step(3);
  body->MovePosition({3, 0, 0});
  Step(2);
  const std::vector<std::string> expected = {
      "gate enter cart-part", "cart-part enter gate", "cart enter gate",
      "gate stay cart-part",  "cart-part stay gate",  "cart stay gate",
      "gate exit cart-part",  "cart-part exit gate",  "cart exit gate",
  };
  EXPECT_EQ(events, expected);
}

// Gate and wall overlap without a body, so that pair stays silent. Cart and wall are both solid,
// but a kinematic body raises no collision events. That leaves gate and cart-part, which the
// ignored layers hold back until the flag is lifted.
TEST_F(ContactTrackerTest, PairsWithoutAMoverOrOnIgnoredLayersReportNothing) {
  Trigger("gate", {0, 0, 0});
  Object("wall", {0.5f, 0, 0})->AddComponent<BoxCollider>();
  auto* body = Mover("cart", {0, 0, 0});
  // The layer goes on the child, because that object holds the collider.
  body->transform()->GetChild(0)->gameObject()->SetLayer(9);
  Object("zone", {0, 0, 0})->SetLayer(10);
  Physics::IgnoreLayerCollision(9, 0);
  Step(3);
  EXPECT_TRUE(events.empty());
  Physics::IgnoreLayerCollision(9, 0, false);
  Step(1);
  EXPECT_EQ(events.front(), "gate enter cart-part");
}

// The triggers are named out of alphabetical order to show that ids, not names, decide. The cart
// comes first here, so its part is the lower side of each pair and the body's line precedes the
// trigger's. The triggers also overlap one another, but with no mover among them they add nothing.
TEST_F(ContactTrackerTest, SimultaneousPairsArriveInInstanceOrder) {
  auto* body = Mover("cart", {-5, 0, 0});
  Trigger("c", {0, 0, 0});
  Trigger("a", {0, 0.2f, 0});
  Trigger("b", {0, -0.2f, 0});
  Step(1);
  Clear();
  body->MovePosition({0, 0, 0});
  Step(1);
  const std::vector<std::string> expected = {
      "cart-part enter c", "cart enter c", "c enter cart-part",
      "cart-part enter a", "cart enter a", "a enter cart-part",
      "cart-part enter b", "cart enter b", "b enter cart-part",
  };
  EXPECT_EQ(events, expected);
}

TEST_F(ContactTrackerTest, DisablingOrDestroyingAColliderEndsItsPairsAtOnce) {
  auto* gate = Trigger("gate", {0, 0, 0});
  auto* door = Trigger("door", {0, 0, 0});
  Mover("cart", {0, 0, 0});
  Step(2);
  Clear();
  // No step follows before the check: the exits must arrive from within this call.
  gate->SetEnabled(false);
  EXPECT_EQ(events, (std::vector<std::string>{"gate exit cart-part", "cart-part exit gate", "cart exit gate"}));
  Clear();
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"door stay cart-part", "cart-part stay door", "cart stay door"}));
  Clear();
  // Destruction is deferred, so the next step still reports the pair as touching before the exits
  // come.
  Destroy(door->gameObject());
  Step(1);
  EXPECT_EQ(events, (std::vector<std::string>{"door stay cart-part", "cart-part stay door", "cart stay door",
                                              "door exit cart-part", "cart-part exit door", "cart exit door"}));
  Clear();
  gate->SetEnabled(true);
  Step(1);
  EXPECT_EQ(events.front(), "gate enter cart-part");
}

// The controller counts as the mover without a rigid body, so there are two receivers and no third
// line for a body. Its centre is raised to y = 1, the height of the gate.
TEST_F(ContactTrackerTest, ControllerWalkingIntoATriggerIsReported) {
  Trigger("gate", {3, 1, 0});
  auto* player = Object("player", {0, 0, 0});
  auto* capsule = player->AddComponent<CharacterController>();
  capsule->SetCenter({0, 1, 0});
  Step(1);
  capsule->Move({3, 0, 0});
  Step(1);
  EXPECT_EQ(events, (std::vector<std::string>{"gate enter player", "player enter gate"}));
}

// The floor's top lies at -0.5 + 0.5 = 0 and the ball comes to rest with its centre near 0.5, so
// it drops about 0.1 first. Exactly four lines also rule out a bounce that parts the pair, which
// would log further changes.
TEST_F(ContactTrackerTest, FallingBodyHitsTheFloorOnceAndKeepsTouching) {
  auto* floor = Object("floor", {0, -0.5f, 0})->AddComponent<BoxCollider>();
  floor->SetSize({10, 1, 10});
  auto* ball = Object("ball", {0, 0.6f, 0});
  ball->AddComponent<SphereCollider>();
  ball->AddComponent<Rigidbody>();
  Step(30);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0], "floor hit ball");
  EXPECT_EQ(events[1], "ball hit floor");
  EXPECT_EQ(events[2], "floor touch ball");
  EXPECT_EQ(events[3], "ball touch floor");
  // Each receiver sees the contact from its own side: for the ball the other collider is the floor
  // and the normal points up, towards the ball.
  const Collision& hit = ball->GetComponent<Recorder>()->lastEnter;
  EXPECT_EQ(hit.collider(), floor);
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0, 0.02f);
  EXPECT_EQ(hit.GetContact(0).thisCollider.get(), ball->GetComponent<Collider>());
  EXPECT_GT(hit.relativeVelocity().y, 0.5f);  // the floor came up at the falling ball
  // The floor's record is the mirror image, with normal and relative velocity reversed.
  const Collision& seen = floor->GetComponent<Recorder>()->lastEnter;
  EXPECT_NEAR(seen.GetContact(0).normal.y, -1, 1e-3f);
  EXPECT_NEAR(seen.relativeVelocity().y, -hit.relativeVelocity().y, 1e-4f);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
  // Lifting the ball clear ends the pair in one step; the floor hears first, so the ball's line is
  // last.
  ball->GetComponent<Rigidbody>()->SetPosition({0, 3, 0});
  Step(1);
  EXPECT_EQ(events.back(), "ball part floor");
}

}  // namespace
}  // namespace Engine
