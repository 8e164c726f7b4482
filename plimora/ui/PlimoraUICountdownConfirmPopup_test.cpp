/*
 * Steps the engine frame by frame and checks the countdown's texts, timing, restart and early end.
 * Make counts confirmations in a fixture member shared by every popup of a test, so the counts add
 * up unless reset. A frame is 0.02 s, as 75 frames make 1.5 s.
 */
#include "plimora/ui/PlimoraUICountdownConfirmPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class PlimoraUICountdownConfirmPopupTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Town");
  }
  PlimoraUICountdownConfirmPopup* Make() {
    auto* popup = dynamic_cast<PlimoraUICountdownConfirmPopup*>(ui().RequestGetPopup("CountdownConfirmPopup"));
    EXPECT_NE(popup, nullptr);
    popup->OnConfirm.AddListener([this] { ++confirms; });
    return popup;
  }
  // Runs frames until the content changes; the seconds that took.
  double SecondsUntilChange(PlimoraUICountdownConfirmPopup* popup) {
    const std::string before = popup->content->text();
    int frames = 0;
    // The cap of 1000 frames, 20 s, ends the loop when the text never changes.
    while (popup->content->text() == before && frames < 1000) {
      engine.Frames(1);
      ++frames;
    }
    return frames * kFrame;
  }
  int confirms = 0;
};

TEST_F(PlimoraUICountdownConfirmPopupTest, CountsDownASecondApartAndConfirmsAfterOne) {
  PlimoraUICountdownConfirmPopup* popup = Make();
  Engine::Ref<PlimoraUICountdownConfirmPopup> alive(popup);
  popup->Show();
  EXPECT_EQ(popup->content->text(), "3");
  // One frame early or late, 0.98 or 1.02 s, passes; two frames do not.
  EXPECT_NEAR(SecondsUntilChange(popup), 1.0, 0.03);
  EXPECT_EQ(popup->content->text(), "2");
  EXPECT_NEAR(SecondsUntilChange(popup), 1.0, 0.03);
  EXPECT_EQ(popup->content->text(), "1");
  EXPECT_EQ(confirms, 0);
  // 60 frames are 1.2 s, enough for the last one-second wait.
  EXPECT_TRUE(engine.FramesUntil([&] { return confirms > 0; }, 60));
  EXPECT_EQ(confirms, 1);
  EXPECT_TRUE(popup->IsClosed());
  engine.Frames(20);
  // The Ref turns false once the closed popup's object is gone.
  EXPECT_FALSE(alive);
}

TEST_F(PlimoraUICountdownConfirmPopupTest, ShowingAgainStartsOverAndZeroConfirmsAtOnce) {
  PlimoraUICountdownConfirmPopup* again = Make();
  again->Show();
  engine.Frames(75);  // 1.5 s: showing "2"
  ASSERT_EQ(again->content->text(), "2");
  again->Show();
  EXPECT_EQ(again->content->text(), "3");
  engine.Frames(140);  // 2.8 s after the second Show
  EXPECT_EQ(confirms, 0);
  // 20 more frames reach 3.2 s, past the 3 s at which the restarted count confirms.
  EXPECT_TRUE(engine.FramesUntil([&] { return confirms > 0; }, 20));

  PlimoraUICountdownConfirmPopup* now = Make() | setCountdownTime(0);
  now->Show();
  // The second confirmation comes from inside Show itself, with no frame run in between.
  EXPECT_EQ(confirms, 2);
  EXPECT_TRUE(now->IsClosed());
}

TEST_F(PlimoraUICountdownConfirmPopupTest, ClosingOrDestroyingStopsTheCount) {
  struct Case {
    const char* what;
    std::function<void(PlimoraUICountdownConfirmPopup*)> end;
  };
  const Case cases[] = {
      {"closed", [](auto* p) { p->ClosePopup(); }},
      {"cancelled", [](auto* p) { p->Cancel(); }},
      {"destroyed", [](auto* p) { Engine::DestroyImmediate(p->gameObject()); }},
      {"its scene ended", [this](auto*) { Load("Home"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for each case, so a confirmation is charged to the way of ending that let it through.
    confirms = 0;
    PlimoraUICountdownConfirmPopup* popup = Make();
    popup->Show();
    engine.Frames(30);
    c.end(popup);
    // 30 frames before the end and 250 after make 5.6 s, well past the 3 s count.
    engine.Frames(250);  // past where it would have confirmed
    EXPECT_EQ(confirms, 0);
  }
}

}  // namespace
}  // namespace Plimora::UI
