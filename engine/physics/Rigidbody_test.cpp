/*
 * Runs bodies in a test engine and compares their motion with values worked out by hand from the
 * fixed step length. The fixture makes bodies and a floor, and counts the fixed steps that really
 * ran, so each test advances by steps and not by frames. Expected values rely on the order of
 * integration: velocity changes first, and the new velocity then moves the body.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

// Counts the fixed steps, so that expectations follow the steps that really ran.
class StepCounter : public Behaviour {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

class RigidbodyTest : public ::testing::Test {
 protected:
  RigidbodyTest() { counter = GameObject::Create("clock")->AddComponent<StepCounter>(); }
  Rigidbody* Body(Vector3 position, bool sphere = true) {
    auto* go = GameObject::Create("body");
    go->transform()->SetPosition(position);
    if (sphere) go->AddComponent<SphereCollider>();
    return go->AddComponent<Rigidbody>();
  }
  // The box is 1 high and centred at y -0.5, so its top face lies at y 0.
  BoxCollider* Floor() {
    auto* go = GameObject::Create("floor");
    go->transform()->SetPosition({0, -0.5f, 0});
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({20, 1, 20});
    return box;
  }
  // Runs frames until exactly n more fixed steps have run.
  void Steps(int n) {
    const int target = counter->steps + n;
    while (counter->steps < target) engine.Frames(1);
    // Fails if one frame ran several fixed steps and overshot the target, since the expected
    // values hold for an exact count.
    ASSERT_EQ(counter->steps, target);
  }

  // Members are built in this order before the constructor body runs, so the engine exists before
  // the step length is read and before the clock object is created.
  TestEngine engine{1.0 / 50};
  StepCounter* counter;
  const float dt = Time::fixedDeltaTime();
};

TEST_F(RigidbodyTest, FallsUnderGravityStepByStep) {
  auto* body = Body({0, 10, 0});
  auto* slowed = Body({5, 10, 0});
  slowed->SetDrag(2);
  Steps(10);
  // Velocity first, then position, each step: y drops g dt^2 n(n+1)/2 after n steps.
  EXPECT_NEAR(body->velocity().y, -9.81f * dt * 10, 1e-4f);
  // The factor 55 is 10 * 11 / 2, the sum of the speeds 1 to 10 in units of g dt.
  EXPECT_NEAR(body->position().y, 10 - 9.81f * dt * dt * 55, 1e-4f);
  float v = 0;
  // Drag is applied after gravity, as a division by 1 + drag * dt, so a large drag can slow the
  // body but not reverse it.
  for (int i = 0; i < 10; ++i) v = (v - 9.81f * dt) / (1 + 2 * dt);
  EXPECT_NEAR(slowed->velocity().y, v, 1e-4f);
}

TEST_F(RigidbodyTest, ComesToRestOnTheFloor) {
  Floor();
  auto* body = Body({0, 2, 0});
  Steps(100);
  // The default sphere radius is 0.5, so the centre rests 0.5 above the floor's top at y 0.
  EXPECT_NEAR(body->position().y, 0.5f, 0.01f);
  // The tolerance leaves room for one step of gravity, 9.81 * dt, which is about 0.2 for a step of
  // 0.02.
  EXPECT_NEAR(body->velocity().y, 0, 0.25f);
  body->SetVelocity({3, 0, 0});
  Steps(10);
  EXPECT_NEAR(body->position().x, 3 * dt * 10, 0.01f);  // slides on without friction
  EXPECT_NEAR(body->position().y, 0.5f, 0.01f);
}

TEST_F(RigidbodyTest, StopsAgainstAWallAndLosesTheSpeedIntoIt) {
  auto* wall = GameObject::Create("wall");
  wall->transform()->SetPosition({3, 0, 0});
  wall->AddComponent<BoxCollider>()->SetSize({1, 10, 10});
  auto* body = Body({0, 0, 0});
  body->SetUseGravity(false);
  body->SetVelocity({5, 0, 1});
  Steps(30);
  // The wall's near face is at 3 - 0.5 = 2.5, and the sphere's radius of 0.5 stops its centre at
  // 2. Only the speed along the contact normal is lost, so z keeps its 1.
  EXPECT_NEAR(body->position().x, 2, 0.01f);
  EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
  EXPECT_NEAR(body->velocity().z, 1, 1e-4f);
}

TEST_F(RigidbodyTest, ForcesActByTheirMode) {
  struct Case {
    const char* name;
    ForceMode mode;
    float expected;  // velocity change in one step for a push of 10 on a body of mass 2
  } cases[] = {
      {"force", ForceMode::Force, 10.0f / 2 * dt},
      {"acceleration", ForceMode::Acceleration, 10 * dt},
      {"impulse", ForceMode::Impulse, 10.0f / 2},
      {"velocity change", ForceMode::VelocityChange, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Bodies of earlier cases stay in the scene and start at the same point, so they are made
    // without colliders to keep them from pushing each other apart.
    auto* body = Body({0, 0, 0}, false);
    body->SetUseGravity(false);
    body->SetMass(2);
    body->AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f);  // spent in one step
    // Both steps move the body at the full new velocity, because the push is applied before the
    // position changes.
    EXPECT_NEAR(body->position().x, 2 * c.expected * dt, 1e-5f);
  }
}

TEST_F(RigidbodyTest, KinematicBodyGoesOnlyWhereItIsSent) {
  auto* body = Body({0, 5, 0});
  body->SetIsKinematic(true);
  // AddForce returns early for a kinematic body, so this push is not stored for later either.
  body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
  Steps(5);
  EXPECT_EQ(body->position(), Vector3(0, 5, 0));
  body->MovePosition({1, 2, 3});
  body->MoveRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(body->position(), Vector3(0, 5, 0));  // not before the step
  Steps(1);
  EXPECT_EQ(body->position(), Vector3(1, 2, 3));
  EXPECT_EQ(body->rotation(), Quaternion::Euler(0, 90, 0));
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxesAndSpinTurnsTheBody) {
  auto* held = Body({0, 5, 0}, false);
  held->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // Gravity stays on for this body, so the frozen y axis is what holds it at 5 while x moves
  // freely.
  held->SetVelocity({1, 0, 0});
  held->SetAngularVelocity({0, 3, 0});
  auto* spinning = Body({10, 5, 0}, false);
  spinning->SetUseGravity(false);
  spinning->SetAngularDrag(0);
  spinning->SetAngularVelocity({0, Mathf::PI, 0});
  Steps(50);
  EXPECT_NEAR(held->position().y, 5, 1e-5f);
  EXPECT_NEAR(held->position().x, 50 * dt, 1e-4f);
  EXPECT_EQ(held->rotation(), Quaternion::identity());
  // Compares turned vectors, not quaternions, because q and -q stand for the same rotation. PI
  // radians per second is 180 degrees per second, hence the angle below.
  const Vector3 facing = spinning->rotation() * Vector3::forward();
  const Vector3 expected = Quaternion::Euler(0, 180 * 50 * dt, 0) * Vector3::forward();
  EXPECT_NEAR((facing - expected).magnitude(), 0, 1e-3f);
}

}  // namespace
}  // namespace Engine
