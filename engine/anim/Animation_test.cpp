/*
 * Runs whole frames on a test engine and reads back the head's height, the play state and the
 * events received. The tests share one small tree and a linear clip, and each adds its own player.
 * The expected values follow from frame counts times the 0.125 s step.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

// Keeps the int parameter of the events it accepts in arrival order, so a test sees both order and
// repeats.
class FrameEvents : public Behaviour, public AnimationEventReceiver {
 public:
  std::vector<int> frames;
  bool OnAnimationEvent(const std::string& name, const AnimationEvent& e) override {
    if (name != "InvokeFrameEvent") return false;
    frames.push_back(e.intParameter);
    return true;
  }
};

class AnimationTest : public ::testing::Test {
 protected:
  // Eight frames make one second. Members initialise in declaration order, so the engine exists
  // before the objects, and avatar before head, which is parented to it.
  TestEngine engine{0.125};
  GameObject* avatar = GameObject::Create("Avatar");
  Transform* head = GameObject::Create("Head", avatar->transform())->transform();
  // Raises the head from 0 to 1 over one second.
  std::shared_ptr<AnimationClip> nod = [] {
    auto clip = std::make_shared<AnimationClip>("Nod");
    clip->SetLegacy(true);
    clip->SetCurve<Transform>("Head", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 1));
    return clip;
  }();
};

TEST_F(AnimationTest, OnceClipStopsAtItsEndWithTheLastPose) {
  auto* player = avatar->AddComponent<Animation>();
  player->AddClip(nod, "Nod");
  EXPECT_TRUE(player->Play("Nod"));
  engine.Frames(4);
  EXPECT_FLOAT_EQ(head->localPosition().y, 0.5f);
  EXPECT_TRUE(player->IsPlaying("Nod"));
  // Frame 8 brings the time to 1.0 s: the player stops and rewinds the state, but the head keeps
  // the last pose.
  engine.Frames(4);
  EXPECT_FLOAT_EQ(head->localPosition().y, 1.0f);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FLOAT_EQ(player->GetState("Nod")->time, 0.0f);  // rewound
  engine.Frames(2);
  EXPECT_FLOAT_EQ(head->localPosition().y, 1.0f);
}

TEST_F(AnimationTest, LoopAndClampForeverKeepPlaying) {
  auto* player = avatar->AddComponent<Animation>();
  player->AddClip(nod, "Nod");
  player->SetWrapMode(WrapMode::Loop);
  player->Play("Nod");
  engine.Frames(10);  // 1.25 s
  EXPECT_FLOAT_EQ(head->localPosition().y, 0.25f);
  EXPECT_TRUE(player->IsPlaying("Nod"));

  player->GetState("Nod")->wrapMode = WrapMode::ClampForever;
  // Two frames add 0.25 s to 1.25 s. A height of 1 needs a time that ran on unwrapped under Loop;
  // from a wrapped 0.25 it would be 0.5.
  engine.Frames(2);
  EXPECT_FLOAT_EQ(head->localPosition().y, 1.0f);
  EXPECT_TRUE(player->IsPlaying("Nod"));
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationTest, DefaultClipPlaysByItselfWhenEnabled) {
  avatar->SetActive(false);
  auto* player = avatar->AddComponent<Animation>();
  player->SetClip(nod);
  avatar->SetActive(true);
  EXPECT_TRUE(player->IsPlaying("Nod"));
  EXPECT_EQ(player->GetClipCount(), 1);

  // A copy shares the clips but starts still, then plays by itself as its object wakes.
  GameObject* copy = Instantiate(avatar);
  auto* copyPlayer = copy->GetComponent<Animation>();
  EXPECT_EQ(copyPlayer->GetClip("Nod"), nod);
  EXPECT_TRUE(copyPlayer->IsPlaying("Nod"));

  player->SetPlayAutomatically(false);
  player->Stop();
  avatar->SetActive(false);
  avatar->SetActive(true);
  EXPECT_FALSE(player->isPlaying());
  LogCapture log;
  EXPECT_FALSE(player->Play("Missing"));
  EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST_F(AnimationTest, FrameEventsReachTheObjectsReceivers) {
  auto* receiver = avatar->AddComponent<FrameEvents>();
  nod->AddEvent({0.0f, "InvokeFrameEvent", "", 0, 0});
  nod->AddEvent({0.5f, "InvokeFrameEvent", "", 0, 1});
  nod->AddEvent({1.0f, "InvokeFrameEvent", "", 0, 2});
  auto* player = avatar->AddComponent<Animation>();
  player->AddClip(nod, "Nod");
  player->Play("Nod");
  engine.Frames(4);
  EXPECT_EQ(receiver->frames, (std::vector<int>{0, 1}));
  // Ten frames in all pass the end at 1.0 s; the last event still arrives, and just once.
  engine.Frames(6);
  EXPECT_EQ(receiver->frames, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace Engine
