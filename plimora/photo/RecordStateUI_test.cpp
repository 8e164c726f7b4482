/*
 * Runs the blinking mark on a test engine and measures its halves in game time. SecondsUntil steps
 * whole frames until the effect changes, so the tests allow 0.05 s around each half. The second
 * test hides the mark in a dark half to check that showing it restarts the cycle.
 */
#include "plimora/photo/RecordStateUI.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"

namespace Plimora {
namespace {

class RecordStateUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    mark = Engine::GameObject::Create("RecodeState");
    // Inactive while the component is added, so OnEnable first runs with effectImage already set.
    mark->SetActive(false);
    effect = Engine::GameObject::Create("Effect", mark->transform());
    effect->SetActive(false);
    mark->AddComponent<RecordStateUI>()->effectImage = effect;
  }
  // Game seconds until the effect shows `visible`.
  double SecondsUntil(bool visible) {
    const double start = Engine::Time::time();
    EXPECT_TRUE(engine.FramesUntil([&] { return effect->activeSelf() == visible; }));
    return Engine::Time::time() - start;
  }

  Engine::TestEngine engine;
  Engine::GameObject* mark = nullptr;
  Engine::GameObject* effect = nullptr;
};

TEST_F(RecordStateUITest, TheMarkBlinksHalfASecondEachWayStartingVisible) {
  mark->SetActive(true);
  EXPECT_TRUE(effect->activeSelf());
  // The mark is already visible, so the waits end at about 0.5, 1.0 and 1.5 s.
  for (bool next : {false, true, false}) EXPECT_NEAR(SecondsUntil(next), RecordStateUI::kHalfPeriod, 0.05) << next;
}

TEST_F(RecordStateUITest, ShowingItAgainInAHiddenHalfMakesItVisibleAtOnce) {
  mark->SetActive(true);
  SecondsUntil(false);
  mark->SetActive(false);
  engine.Frames(40);
  EXPECT_FALSE(effect->activeSelf()) << "hiding the mark stops the blinking where it is";
  mark->SetActive(true);
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_NEAR(SecondsUntil(false), RecordStateUI::kHalfPeriod, 0.05);
}

}  // namespace
}  // namespace Plimora
