/*
 * Runs real physics frames against a detector and compares the ordered list of events it raised.
 * The fixture's listeners append a text to one shared list, so a missing, repeated or misplaced
 * event fails the comparison. Trigger contacts are produced by a kinematic walker, collision
 * contacts by a ball that falls on a floor and is then lifted off.
 */
#include "plimora/core/CollisionDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Plimora {
namespace {

class CollisionDetectorTest : public ::testing::Test {
 protected:
  CollisionDetector* Detector(Engine::GameObject* go) {
    auto* d = go->AddComponent<CollisionDetector>();
    d->onTriggerEnter.Add([this] { heard.push_back("trigger enter"); });
    d->onTriggerExit.Add([this] { heard.push_back("trigger exit"); });
    d->onCollisionEnter.Add([this] { heard.push_back("collision enter"); });
    d->onCollisionExit.Add([this] { heard.push_back("collision exit"); });
    return d;
  }
  // A kinematic box that walks through the gate and out again.
  void PassThroughGate(const std::string& tag, bool onlyPlayer) {
    auto* gate = Engine::GameObject::Create("Gate");
    gate->AddComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    // The filter is set before the first frame runs, so it already holds for the first contact.
    Detector(gate)->SetIsDetectingOnlyPlayer(onlyPlayer);
    auto* walker = Engine::GameObject::Create("Walker");
    walker->SetTag(tag);
    walker->transform()->SetPosition({-3, 0, 0});
    walker->AddComponent<Engine::BoxCollider>();
    auto* body = walker->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    // Frames run between the moves so that the physics sees the walker outside at x = -3, inside
    // at 0 and outside again at 3.
    engine.Frames(2);
    body->MovePosition({0, 0, 0});
    engine.Frames(2);
    body->MovePosition({3, 0, 0});
    engine.Frames(2);
  }

  Engine::TestEngine engine{1.0 / 50};
  std::vector<std::string> heard;
};

TEST_F(CollisionDetectorTest, TriggerContactsRaiseOnlyForThePlayerUnlessToldOtherwise) {
  // The second and third cases differ only in the filter, so the flag alone decides whether the
  // untagged walker is heard.
  struct Case {
    const char* tag;
    bool onlyPlayer;
    bool raises;
  } cases[] = {{"PlayerCollider", true, true}, {"Untagged", true, false}, {"Untagged", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.onlyPlayer ? " only player" : " anyone"));
    heard.clear();
    PassThroughGate(c.tag, c.onlyPlayer);
    const std::vector<std::string> expected =
        c.raises ? std::vector<std::string>{"trigger enter", "trigger exit"} : std::vector<std::string>{};
    EXPECT_EQ(heard, expected);
    // Each case builds its gate and walker in the same places, so the engine is reset before the
    // next one.
    Engine::ResetForTests();
  }
}

TEST_F(CollisionDetectorTest, ABallLandingOnTheFloorRaisesCollisionEnterThenExitWhenLifted) {
  auto* floor = Engine::GameObject::Create("Floor");
  // A centre at -0.5 and a height of 1 put the floor's top at y = 0.
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
  // The ball gets no player tag, so the default filter would drop its contacts.
  Detector(floor)->SetIsDetectingOnlyPlayer(false);
  auto* ball = Engine::GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 0.6f, 0});
  ball->AddComponent<Engine::SphereCollider>();
  auto* body = ball->AddComponent<Engine::Rigidbody>();
  engine.Frames(30);
  // Thirty frames of 1/50 s are 0.6 s; a ball that stays in contact must not raise a second enter.
  EXPECT_EQ(heard, std::vector<std::string>{"collision enter"});
  body->SetPosition({0, 3, 0});
  engine.Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"collision enter", "collision exit"}));
}

}  // namespace
}  // namespace Plimora
