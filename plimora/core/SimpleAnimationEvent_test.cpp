/*
 * Checks the callback slots twice, by direct calls and through an animator playing a clip,
 * recording each raised number in the order heard.
 */
#include "plimora/core/SimpleAnimationEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

class SimpleAnimationEventTest : public ::testing::Test {
 protected:
  SimpleAnimationEventTest() {
    // Slot 1 is left empty on purpose, so the tests cover a gap inside the array as well as
    // indexes outside it.
    events->OnFrameEvent = {[this] { heard.push_back(0); }, nullptr, [this] { heard.push_back(2); }};
  }
  Engine::TestEngine engine{0.125};
  Engine::GameObject* body = Engine::GameObject::Create("Body");
  SimpleAnimationEvent* events = body->AddComponent<SimpleAnimationEvent>();
  std::vector<int> heard;
};

TEST_F(SimpleAnimationEventTest, OnlyIndexesInsideTheArrayWithACallbackRaise) {
  for (int index : {0, 1, 2, 3, -1, 7}) events->InvokeFrameEvent(index);
  EXPECT_EQ(heard, (std::vector<int>{0, 2}));
}

TEST_F(SimpleAnimationEventTest, ClipFramesRaiseTheirNumberedEvents) {
  auto clip = std::make_shared<Engine::AnimationClip>("Wave");
  clip->SetCurve<Engine::Transform>("", "localPosition.x", Engine::AnimationCurve::Linear(0, 0, 1, 1));
  clip->AddEvent({0.25f, "InvokeFrameEvent", "", 0.0f, 2});
  clip->AddEvent({0.5f, "InvokeFrameEvent", "", 0.0f, 0});
  clip->AddEvent({0.75f, "InvokeFrameEvent", "", 0.0f, 5});
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("Waver");
  controller->AddLayer("Base Layer").AddState("Wave", clip);
  body->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
  // Ten frames of 0.125 s make 1.25 s, past all three events. Index 5 lies outside the three
  // slots, so only 2 and 0 are heard.
  engine.Frames(10);
  EXPECT_EQ(heard, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace Plimora
