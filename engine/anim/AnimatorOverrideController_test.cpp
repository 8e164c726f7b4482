#include "engine/anim/AnimatorOverrideController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

// A clip holding the arm at one x for its whole length.
std::shared_ptr<AnimationClip> Pose(const std::string& name, float x, float length = 1) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetCurve<Transform>("Arm", "localPosition.x", AnimationCurve::Constant(0, length, x));
  return clip;
}

// The body's controller: Idle (first clip) and, on the "Wave" trigger, Wave.
class AnimatorOverrideControllerTest : public ::testing::Test {
 protected:
  TestEngine engine{0.125};
  GameObject* body = GameObject::Create("Body");
  Transform* arm = GameObject::Create("Arm", body->transform())->transform();
  std::shared_ptr<RuntimeAnimatorController> controller = std::make_shared<RuntimeAnimatorController>("Body");
  std::shared_ptr<AnimationClip> idle = Pose("Idle", 1);
  std::shared_ptr<AnimationClip> wave = Pose("Wave", 2);
  Animator* animator = body->AddComponent<Animator>();

  void SetUp() override {
    controller->AddParameter("Wave", AnimatorControllerParameterType::Trigger);
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Idle", idle).loop = true;
    base.AddState("Wave", wave).loop = true;
    AnimatorStateTransition& t = base.AddAnyStateTransition("Wave");
    t.duration = 0;
    t.canTransitionToSelf = false;
    t.conditions = {{AnimatorConditionMode::If, "Wave", 0}};
  }

  float ArmX() const { return arm->localPosition().x; }
};

TEST_F(AnimatorOverrideControllerTest, AnAnimatorRunsTheOverrideWithItsFirstClipReplaced) {
  auto happy = std::make_shared<AnimatorOverrideController>(controller);
  ASSERT_EQ(happy->overridesCount(), 2);
  EXPECT_EQ(happy->GetOverrides()[0].first, idle);
  happy->SetClip(happy->GetOverrides()[0].first, Pose("Happy_03", 5, 3));
  animator->SetRuntimeAnimatorController(happy);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(ArmX(), 5);
  EXPECT_EQ(happy->animationClips()[0]->length(), 3.0f);  // what plays, as callers time it

  // The base controller's parameters and transitions drive it; Wave keeps its own clip.
  animator->SetTrigger("Wave");
  engine.Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
  EXPECT_FLOAT_EQ(ArmX(), 2);

  // The base controller itself is untouched.
  EXPECT_EQ(controller->layers()[0].states[0].motion, idle);
}

TEST_F(AnimatorOverrideControllerTest, ClipsAreReplacedByNameAndTakeEffectWhileRunning) {
  LogCapture log;
  auto emote = std::make_shared<AnimatorOverrideController>(controller);
  animator->SetRuntimeAnimatorController(emote);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(ArmX(), 1);  // no override: the original plays

  struct Step {
    const char* name;
    std::shared_ptr<AnimationClip> clip;
    float armX;
  };
  const Step steps[] = {
      {"Idle", Pose("Sad", 7), 7},
      {"Idle", Pose("Joy", 8), 8},
      {"Idle", nullptr, 1},  // the original is back
      {"Missing", Pose("Lost", 9), 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.clip ? s.clip->name() : "none");
    emote->SetClip(s.name, s.clip);
    engine.Frames(1);
    EXPECT_FLOAT_EQ(ArmX(), s.armX);
  }
  EXPECT_TRUE(log.Contains(LogType::Warning, "no clip named 'Missing'"));
  EXPECT_EQ(emote->GetClip("Idle"), nullptr);

  // An override over another controller keeps the overrides of the clips both have.
  emote->SetClip("Wave", Pose("BigWave", 4));
  auto other = std::make_shared<RuntimeAnimatorController>("Other");
  other->AddLayer("Base Layer").AddState("Wave", wave);
  emote->SetRuntimeAnimatorController(other);
  ASSERT_EQ(emote->overridesCount(), 1);
  EXPECT_EQ(emote->GetClip("Wave")->name(), "BigWave");
}

}  // namespace
}  // namespace Engine
