/*
 * Runs the managed fade panel in the Town scene, out and then in, and checks the callback's
 * timing, the cover's alpha, and that the panel stays open with nothing logged as a warning or
 * error.
 */
#include "plimora/ui/FadeInFadeOutPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class FadeInFadeOutPanelTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Town");
  }
};

TEST_F(FadeInFadeOutPanelTest, CallbackRunsASecondLaterAndThePanelStaysOpen) {
  FadeInFadeOutPanel* panel = ui().RequestGetUI<FadeInFadeOutPanel>(true);
  ASSERT_NE(panel, nullptr);
  auto* cover = panel->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(panel->transform()->parent(), ui().DynamicPanelManager()->transform());
  Engine::LogCapture log;
  // Fading out goes first, so the fade in that follows starts from a black cover and has something
  // to clear.
  for (bool fadeIn : {false, true}) {
    SCOPED_TRACE(fadeIn ? "fade in" : "fade out");
    int calls = 0;
    fadeIn ? panel->FadeIn([&] { ++calls; }) : panel->FadeOut([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    engine.Frames(48);  // 0.96 s
    EXPECT_EQ(calls, 0);
    // That makes 1.04 s, past the 1 s wait; the cover's tween lasts 0.9 s and has ended by then.
    engine.Frames(4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Faded in, the screen shows through; faded out, it is covered.
    EXPECT_FLOAT_EQ(cover->alpha(), fadeIn ? 0.0f : 1.0f);
  }
  panel->FadeOut({});  // no callback is fine
  engine.Frames(60);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);  // both triggers are the controller's
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Plimora::UI
