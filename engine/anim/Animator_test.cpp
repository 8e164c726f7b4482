/*
 * Drives an Animator through whole engine frames and checks the state it reports, the arm's x, its
 * parameters and its log. The fixture's states each hold the arm at a different x (Idle 0, Run 10,
 * Jump 20, Sit 30), so one number tells which state shows or how far a blend has come. A frame
 * lasts 0.125 s, which is also 0.125 of a one-second clip, and the frame counts rest on that. Play
 * and CrossFade show in the state after the next frame, while Rebind and a change of controller
 * act at once.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

class StepCounter : public Behaviour, public AnimationEventReceiver {
 public:
  std::vector<std::string> heard;
  int lastInt = 0;
  bool OnAnimationEvent(const std::string& name, const AnimationEvent& e) override {
    // Names it does not know are refused, which the event test needs: an event no receiver accepts
    // is logged as an error.
    if (name != "Step" && name != "Begin") return false;
    heard.push_back(name);
    lastInt = e.intParameter;
    return true;
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }
};

// A clip holding the arm at one x for its whole length.
std::shared_ptr<AnimationClip> PoseClip(const std::string& name, float x, float length) {
  auto clip = std::make_shared<AnimationClip>(name);
  // The curve finds its target by path below the animator's object, so the child must be named
  // Arm.
  clip->SetCurve<Transform>("Arm", "localPosition.x", AnimationCurve::Constant(0, length, x));
  return clip;
}

// Returns its argument, so a transition can be made instant and given its conditions in one
// expression.
AnimatorStateTransition& Instant(AnimatorStateTransition& t) {
  t.duration = 0;
  return t;
}

// Members are initialized in the order declared: the engine comes before the objects, and the
// arm's initializer already needs body as its parent.
class AnimatorTest : public ::testing::Test {
 protected:
  TestEngine engine{0.125};  // exact in binary, so normalized times land on their thresholds
  GameObject* body = GameObject::Create("Body");
  Transform* arm = GameObject::Create("Arm", body->transform())->transform();
  std::shared_ptr<RuntimeAnimatorController> controller = std::make_shared<RuntimeAnimatorController>("Player");
  std::shared_ptr<AnimationClip> idleClip = PoseClip("Idle", 0, 1);
  Animator* animator = nullptr;

  // Idle, Run, Jump (0.5 s, once) and Sit; Idle -> Run on "Run" over 0.25 s, back at once without
  // it; any state -> Jump on the "Jump" trigger, Jump -> Idle at its end; Idle -> Sit on "Sit" at
  // the middle of an Idle pass.
  void SetUp() override {
    using P = AnimatorControllerParameterType;
    controller->AddParameter("Run", P::Bool);
    // A default other than zero shows that declared defaults really reach the animator.
    controller->AddParameter("Speed", P::Float).defaultFloat = 1.5f;
    controller->AddParameter("Mode", P::Int);
    controller->AddParameter("Jump", P::Trigger);
    controller->AddParameter("Sit", P::Bool);
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Idle", idleClip).loop = true;
    base.AddState("Run", PoseClip("Run", 10, 1)).loop = true;
    base.AddState("Jump", PoseClip("Jump", 20, 0.5f));
    base.AddState("Sit", PoseClip("Sit", 30, 1)).loop = true;
    AnimatorStateTransition& toRun = base.AddTransition("Idle", "Run");
    toRun.conditions = {{AnimatorConditionMode::If, "Run", 0}};
    // Two frames long, so one frame lands exactly on the middle of the blend.
    toRun.duration = 0.25f;
    Instant(base.AddTransition("Run", "Idle")).conditions = {{AnimatorConditionMode::IfNot, "Run", 0}};
    AnimatorStateTransition& jump = Instant(base.AddAnyStateTransition("Jump"));
    jump.conditions = {{AnimatorConditionMode::If, "Jump", 0}};
    // Without this a trigger set during Jump would restart Jump instead of waiting for the
    // landing.
    jump.canTransitionToSelf = false;
    AnimatorStateTransition& land = Instant(base.AddTransition("Jump", "Idle"));
    // There are no conditions here; reaching the end is enough. At 0.5 s that is four frames after
    // Jump is entered.
    land.hasExitTime = true;
    land.exitTime = 1.0f;
    AnimatorStateTransition& sit = Instant(base.AddTransition("Idle", "Sit"));
    sit.hasExitTime = true;
    sit.exitTime = 0.5f;
    sit.conditions = {{AnimatorConditionMode::If, "Sit", 0}};

    animator = body->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
  }

  // Asks for the current state, which during a blend is still the one being left.
  bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
  float ArmX() const { return arm->localPosition().x; }
};

TEST_F(AnimatorTest, StringToHashIsTheCrc32OfTheName) {
  // Values of the common CRC-32 (zlib's crc32), read as signed 32-bit numbers.
  EXPECT_EQ(Animator::StringToHash("123456789"), -873187034);
  EXPECT_EQ(Animator::StringToHash("Idle"), 2081823275);
  EXPECT_EQ(Animator::StringToHash("Base Layer.Idle"), 1432961145);
  EXPECT_EQ(Animator::StringToHash("Run"), 1748754976);
  EXPECT_EQ(Animator::StringToHash(""), 0);
}

TEST_F(AnimatorTest, StartsInTheDefaultStateNamedByShortNameAndFullPath) {
  // No frame has run yet: the first state added is reported as soon as the controller is set.
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.shortNameHash, 2081823275);
  EXPECT_EQ(info.fullPathHash, 1432961145);
  EXPECT_TRUE(info.IsName("Base Layer.Idle"));
  EXPECT_FALSE(info.IsName("Run"));
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  EXPECT_TRUE(info.loop);
  engine.Frames(3);
  // Three frames of 0.125 s in a one-second clip.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);
}

TEST_F(AnimatorTest, ParametersRoundTripByNameAndHashAndWarnOnMisuse) {
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
  animator->SetBool("Run", true);
  animator->SetFloat(Animator::StringToHash("Speed"), 0.25f);
  animator->SetInteger("Mode", 3);
  EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Run")));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f);
  EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Mode")), 3);
  animator->SetTrigger("Jump");
  EXPECT_TRUE(animator->GetBool("Jump"));
  // Run must survive this, although bools and triggers are stored in the same kind of field.
  animator->ResetAllTriggers();
  EXPECT_FALSE(animator->GetBool("Jump"));
  EXPECT_TRUE(animator->GetBool("Run"));

  ASSERT_EQ(animator->parameterCount(), 5);
  EXPECT_EQ(animator->parameters()[3].name, "Jump");
  EXPECT_EQ(animator->parameters()[3].type, AnimatorControllerParameterType::Trigger);

  LogCapture log;
  // An unknown name, a float written to a bool and a trigger call on an int each log one warning
  // and leave the values alone.
  animator->SetBool("Fly", true);
  animator->SetFloat("Run", 2);
  animator->SetTrigger("Mode");
  EXPECT_EQ(log.Count(LogType::Warning), 3);
  EXPECT_TRUE(animator->GetBool("Run"));
  EXPECT_EQ(animator->GetInteger("Mode"), 3);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItStartsAndWaitsWhileUnused) {
  animator->SetTrigger("Jump");
  engine.Frames(1);
  EXPECT_TRUE(In("Jump"));
  EXPECT_FALSE(animator->GetBool("Jump"));
  EXPECT_FLOAT_EQ(ArmX(), 20);

  // Jump may not restart itself, so a trigger set now waits for the landing.
  animator->SetTrigger("Jump");
  // The frame that entered Jump left it at time 0, so these three bring it to 0.375 of its 0.5 s.
  engine.Frames(3);
  EXPECT_TRUE(In("Jump"));
  EXPECT_TRUE(animator->GetBool("Jump"));
  engine.Frames(1);  // 0.5 s: the end of Jump takes the exit-time transition
  EXPECT_TRUE(In("Idle"));
  // Idle is current again, so the any-state transition can now use the waiting trigger.
  engine.Frames(1);
  EXPECT_TRUE(In("Jump"));
  EXPECT_FALSE(animator->GetBool("Jump"));
  // Four frames finish Jump; the fifth shows that the spent trigger does not start it again.
  engine.Frames(5);
  EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, ConditionTransitionBlendsOverItsDuration) {
  animator->SetBool("Run", true);
  engine.Frames(1);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(In("Idle"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
  // The frame that starts the blend shows none of Run yet. The next one has 0.125 of 0.25 s behind
  // it, so the arm is at 0 + (10 - 0) * 0.5 = 5.
  EXPECT_FLOAT_EQ(ArmX(), 0);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(ArmX(), 5);  // halfway through the 0.25 s blend
  engine.Frames(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(In("Run"));
  EXPECT_FLOAT_EQ(ArmX(), 10);
  // Once the blend is over there is no next state, and its info is an empty snapshot with hash 0.
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash, 0);

  animator->SetBool("Run", false);
  engine.Frames(1);
  EXPECT_TRUE(In("Idle"));
  EXPECT_FLOAT_EQ(ArmX(), 0);
}

TEST_F(AnimatorTest, ExitTimeBelowOneIsMetOnEveryPassOfALoop) {
  engine.Frames(5);  // 0.625 of Idle: this pass's exit point is behind
  animator->SetBool("Sit", true);
  // If the exit time were only compared with the time reached, Sit would start on the first of
  // these frames, as 0.75 is past 0.5. The time has to cross the point instead, which next happens
  // at 1.5.
  engine.Frames(6);
  EXPECT_TRUE(In("Idle"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.375f);
  engine.Frames(1);  // 1.5
  EXPECT_TRUE(In("Sit"));
  EXPECT_FLOAT_EQ(ArmX(), 30);
}

TEST_F(AnimatorTest, PlayAndCrossFadeTakeEffectAtTheNextStep) {
  animator->Play("Sit");
  EXPECT_TRUE(In("Idle"));
  engine.Frames(1);
  EXPECT_TRUE(In("Sit"));
  // The step that takes the request also advances the new state, so it reads 0.125 and not 0.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);
  engine.Frames(2);
  animator->Play("Sit");  // already playing: goes on
  engine.Frames(1);
  // Going on from 0.375 gives 0.5; a restart would have given 0.125.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator->Play("Sit", 0, 0.0f);  // a time restarts it
  engine.Frames(1);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);

  animator->Play(Animator::StringToHash("Base Layer.Idle"), 0, 0.0f);
  engine.Frames(1);
  EXPECT_TRUE(In("Idle"));
  // Half of Idle's one-second length; the step that takes the request already blends.
  animator->CrossFade("Sit", 0.5f);
  engine.Frames(3);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Sit"));
  // Three frames count in full, unlike a blend started by a condition, whose first frame shows
  // nothing. Idle adds 0, so the arm is at 30 * 0.75 = 22.5.
  EXPECT_FLOAT_EQ(ArmX(), 30 * 0.375f / 0.5f);
  engine.Frames(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(In("Sit"));

  // Idle lasts one second, so the offset 0.5 is the same in seconds and in normalized time. Both
  // frames of the blend already advance Idle, which gives 0.75 below.
  animator->CrossFadeInFixedTime("Idle", 0.25f, 0, 0.5f);
  engine.Frames(2);
  EXPECT_TRUE(In("Idle"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 2 * 0.125f);

  LogCapture log;
  animator->Play("Fly");
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Fly")));
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Jump")));
}

TEST_F(AnimatorTest, ClipEventsFireOnReceiversAtTheirTimesEachPass) {
  auto* counter = body->AddComponent<StepCounter>();
  // The animator already runs this clip; events added to it now still count. The last field is the
  // integer handed to the receiver.
  idleClip->AddEvent({0.0f, "Begin", "", 0, 0});
  idleClip->AddEvent({0.25f, "Step", "", 0, 7});
  engine.Frames(1);
  // An event at the very start fires in the first step, although no time before it was played.
  EXPECT_EQ(counter->heard, std::vector<std::string>{"Begin"});
  engine.Frames(1);
  EXPECT_EQ(counter->Count("Step"), 1);
  EXPECT_EQ(counter->lastInt, 7);
  // Twenty frames in all: Begin is due at 0, 1 and 2 s, and Step at 0.25, 1.25 and 2.25 s, so
  // three of each.
  engine.Frames(18);  // to 2.5 s
  EXPECT_EQ(counter->Count("Begin"), 3);
  EXPECT_EQ(counter->Count("Step"), 3);

  LogCapture log;
  idleClip->AddEvent({0.75f, "Nobody", "", 0, 0});
  // From 2.5 to 2.75 s, which reaches the new event at 0.75 of the third pass.
  engine.Frames(2);
  EXPECT_TRUE(log.Contains(LogType::Error, "AnimationEvent 'Nobody'"));
}

TEST_F(AnimatorTest, DisablingStartsOverUnlessTheStateIsKept) {
  animator->Play("Sit");
  animator->SetInteger("Mode", 2);
  engine.Frames(2);
  animator->SetEnabled(false);
  engine.Frames(2);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);  // not stepped
  // Enabling again is what resets: the state and time were still readable while disabled, and now
  // both the state and the parameters are back at their defaults.
  animator->SetEnabled(true);
  EXPECT_TRUE(In("Idle"));
  EXPECT_EQ(animator->GetInteger("Mode"), 0);

  animator->SetKeepAnimatorStateOnDisable(true);
  animator->Play("Sit");
  animator->SetInteger("Mode", 2);
  engine.Frames(1);
  // Deactivating the whole object counts as disabling too, even with no frame in between.
  body->SetActive(false);
  body->SetActive(true);
  EXPECT_TRUE(In("Sit"));
  EXPECT_EQ(animator->GetInteger("Mode"), 2);
}

TEST_F(AnimatorTest, SwappingTheControllerOrRebindingPutsTheDefaultsBack) {
  // Set before the first frame, so this is the position the animator must remember and put back,
  // not the one from SetUp.
  arm->SetLocalPosition({-3, 1, 0});
  animator->Play("Sit");
  engine.Frames(1);
  EXPECT_FLOAT_EQ(ArmX(), 30);
  animator->Rebind();
  EXPECT_EQ(arm->localPosition(), Vector3(-3, 1, 0));
  EXPECT_TRUE(In("Idle"));

  engine.Frames(1);
  EXPECT_FLOAT_EQ(ArmX(), 0);
  auto other = std::make_shared<RuntimeAnimatorController>("Other");
  other->AddLayer("Base Layer").AddState("Wave", PoseClip("Wave", 50, 1));
  animator->SetRuntimeAnimatorController(other);
  // The old position returns before the new controller has played a frame; Idle had moved the arm
  // to 0.
  EXPECT_FLOAT_EQ(ArmX(), -3);
  EXPECT_EQ(animator->parameterCount(), 0);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(ArmX(), 50);
  animator->SetRuntimeAnimatorController(nullptr);
  EXPECT_FLOAT_EQ(ArmX(), -3);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}

TEST_F(AnimatorTest, UpdateModeChoosesScaledOrUnscaledTime) {
  Time::SetTimeScale(0);
  engine.Frames(2);
  // Scaled time stands still at scale 0, so two frames add nothing.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  engine.Frames(2);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  Time::SetTimeScale(1);
  animator->SetUpdateMode(AnimatorUpdateMode::Normal);
  animator->SetSpeed(2);
  engine.Frames(1);
  // Goes on from 0.25: one frame at speed 2 adds 0.125 * 2.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, HigherLayersOverrideByTheirWeight) {
  // The animator already has this controller; the next frame picks up the added layer.
  AnimatorControllerLayer& upper = controller->AddLayer("Upper");
  upper.defaultWeight = 0.5f;
  upper.AddState("Wave", PoseClip("Wave", 100, 1));
  engine.Frames(1);
  ASSERT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  // Idle gives 0 below and Wave 100 above, so half weight lands at 0 + (100 - 0) * 0.5.
  EXPECT_FLOAT_EQ(ArmX(), 50);
  animator->SetLayerWeight(1, 1);
  // The bottom layer has nothing beneath it to blend with; its weight still reads 1 afterwards.
  animator->SetLayerWeight(0, 0.2f);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(ArmX(), 100);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1);
}

TEST_F(AnimatorTest, BoneTransformsComeFromAHumanoidAvatar) {
  auto human = std::make_shared<Avatar>("Human", true);
  human->SetBonePath(HumanBodyBones::RightHand, "Arm");
  human->SetBonePath(HumanBodyBones::Hips, "");
  animator->SetAvatar(human);
  EXPECT_TRUE(animator->isHuman());
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), arm);
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), body->transform());
  // A bone without a path gives null, even on a humanoid avatar.
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);
  EXPECT_EQ(HumanBodyBoneName(HumanBodyBones::RightHand), "RightHand");
  EXPECT_EQ(HumanBodyBoneName(HumanBodyBones::UpperChest), "UpperChest");
  // Pins the numbering of the bones: inserting one before this entry would shift the name.
  EXPECT_EQ(HumanBodyBoneName(static_cast<HumanBodyBones>(39)), "RightThumbProximal");

  animator->SetAvatar(std::make_shared<Avatar>("Prop", false));
  // Hips was found through the earlier avatar, so the new one must replace the whole mapping.
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), nullptr);
}

}  // namespace
}  // namespace Engine
