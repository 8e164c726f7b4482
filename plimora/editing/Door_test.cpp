/*
 * Builds a door whose animator sits on a child object, runs four actions on it and records the
 * triggers each one sets, which checks the child lookup and the early returns together.
 */
#include "plimora/editing/Door.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(DoorTest, InteractingTogglesTheDoorAndFiresOnlyTheTriggerOfARealChange) {
  Engine::TestEngine engine;
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Door");
  controller->AddParameter("Open", Engine::AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Close", Engine::AnimatorControllerParameterType::Trigger);
  Engine::GameObject* root = Engine::GameObject::Create("Door");
  auto* animator = Engine::GameObject::Create("Leaf", root->transform())->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  auto* door = root->AddComponent<Door>();

  std::vector<std::string> fired;
  auto step = [&](void (Door::*action)()) {
    (door->*action)();
    for (const char* trigger : {"Open", "Close"})
      if (animator->GetBool(trigger)) fired.push_back(trigger);
    // Without this reset a trigger that is still set would be recorded again after the next step.
    animator->ResetAllTriggers();
  };
  // The door starts closed, so this fires nothing; Interact then opens it, and OpenDoor finds it
  // open and fires nothing either.
  step(&Door::CloseDoor);
  step(&Door::Interact);
  step(&Door::OpenDoor);
  EXPECT_TRUE(door->IsOpen());
  step(&Door::Interact);
  EXPECT_FALSE(door->IsOpen());
  EXPECT_EQ(fired, (std::vector<std::string>{"Open", "Close"})) << "the animator is found on a child";
}

}  // namespace
}  // namespace Plimora
