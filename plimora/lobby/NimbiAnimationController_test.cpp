/*
 * Drives the controller on a real animator with two states, checking the yaw and the playing state
 * after each call.
 */
#include "plimora/lobby/NimbiAnimationController.h"

#include <gtest/gtest.h>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(NimbiAnimationControllerTest, TurnsToEachSideAndBackToTheFrontPlayingTheState) {
  Engine::TestEngine engine;
  Engine::GameObject* mascot = Engine::GameObject::Create("Nimbi");
  auto* animator = mascot->AddComponent<Engine::Animator>();
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Nimbi");
  auto& base = controller->AddLayer("Base Layer");
  base.AddState("Idle");
  base.AddState("Hello");
  animator->SetRuntimeAnimatorController(controller);
  auto* nimbi = mascot->AddComponent<NimbiAnimationController>();
  nimbi->nimbiAnimator = animator;
  nimbi->nimbiTransform = mascot->transform();
  // One frame lets the new components start before the first call.
  engine.Frames(1);

  struct Case {
    NimbiAnimationController::NimbiPositions position;
    float expectedYaw;
  };
  using P = NimbiAnimationController::NimbiPositions;
  // The order matters: the unknown position 7 follows Left, so the yaw it must keep is 30.
  for (const Case& c : {Case{P::Right, -30}, Case{P::Center, 0}, Case{P::Left, 30}, Case{P(7), 30}}) {
    SCOPED_TRACE(static_cast<int>(c.position));
    nimbi->SetAnimation(c.position, "Hello");
    const Engine::Quaternion expected = Engine::Quaternion::Euler(0, c.expectedYaw, 0);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(Engine::Quaternion::Dot(mascot->transform()->localRotation(), expected)), 1.0f, 1e-5f);
    engine.Frames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hello"));
    // Going back to Idle makes the next case prove that it played Hello itself.
    animator->Play("Idle");
    engine.Frames(1);
  }
}

}  // namespace
}  // namespace Plimora
