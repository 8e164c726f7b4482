/*
 * Plays a short animation in simulated time and checks that the right object disappears after one
 * pass, and that a missing animator only causes an error log. Fixed frame steps make the moment of
 * destruction predictable.
 */
#include "plimora/core/DestroyOnAnimationComplete.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

class DestroyOnAnimationCompleteTest : public ::testing::Test {
 protected:
  // A burst that plays 0.5 s (a 1 s clip at double speed).
  Engine::GameObject* Burst(Engine::Transform* parent) {
    auto clip = std::make_shared<Engine::AnimationClip>("Burst");
    clip->SetCurve<Engine::Transform>("", "localPosition.x", Engine::AnimationCurve::Linear(0, 0, 1, 1));
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Burst");
    // The clip's curve runs from 0 to 1 s, so speed 2 makes one pass last 1 / 2 = 0.5 s.
    controller->AddLayer("Base Layer").AddState("Burst", clip).speed = 2;
    Engine::GameObject* go = Engine::GameObject::Create("Burst", parent);
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    return go;
  }
  // With steps of 0.125 s the 0.5 s pass takes four frames, so the test looks after three and
  // again after five.
  Engine::TestEngine engine{0.125};
};

TEST_F(DestroyOnAnimationCompleteTest, DestroysItsObjectOrTheRootAfterOnePass) {
  for (bool withRoot : {false, true}) {
    SCOPED_TRACE(withRoot);
    Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("Effect");
    // The burst is a child of the root, so it goes in both cases; only the root's own fate shows
    // which object was destroyed.
    Engine::Ref<Engine::GameObject> burst = Burst(root->transform());
    auto* destroyer = burst->AddComponent<DestroyOnAnimationComplete>();
    if (withRoot) destroyer->SetRootObject(root.get());
    engine.Frames(3);
    EXPECT_TRUE(burst);
    engine.Frames(2);
    EXPECT_FALSE(burst);
    EXPECT_EQ(static_cast<bool>(root), !withRoot);
  }
}

TEST_F(DestroyOnAnimationCompleteTest, WithoutAnAnimatorItLogsAndKeepsTheObject) {
  Engine::Ref<Engine::GameObject> go = Engine::GameObject::Create("Plain");
  // Capturing starts before the component is added, so the error from its Start cannot be missed.
  Engine::LogCapture logs;
  go->AddComponent<DestroyOnAnimationComplete>();
  engine.Frames(2);
  EXPECT_TRUE(go);
  EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "has no animator"));
}

}  // namespace
}  // namespace Plimora
