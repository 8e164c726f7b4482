/*
 * Checks when a guide shows by itself and how its fade runs over time, on a simulated clock of 50
 * frames a second. Guides are built in code and configured before their first frame, because their
 * start reads those settings once.
 */
#include "plimora/lobby/GuideUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "plimora/lobby/GuideUITesting.h"
#include "plimora/lobby/TutorialManager.h"

namespace Plimora {
namespace {

class GuideUITest : public Testing::GuideTest {
 protected:
  static GuideUI* MakeGuide(const std::string& key, bool startShow = true, bool tutorialDontStartShow = false) {
    auto* guide = GuideObject("Guide " + key)->AddComponent<GuideUI>();
    guide->_guideKey = key;
    guide->_isStartShow = startShow;
    guide->_tutorialdontStartShow = tutorialDontStartShow;
    return guide;
  }
};

TEST_F(GuideUITest, AtStartEachKeyShowsOnceInARunAndAFeatureMayShowAnyGuideAgain) {
  TutorialManager::Instance()->SetTutorialStarted(true);
  // The second "KICK" is refused because the first recorded the key, and the empty key follows the
  // same rule. "HELD" stays back because a tutorial runs, while "TUTORIAL" shows in spite of it,
  // as its flag is off.
  const struct {
    const char* key;
    bool startShow, tutorialDontStartShow, shows;
  } cases[] = {{"KICK", true, false, true},      {"KICK", true, false, false},  {"", true, false, true},
               {"", true, false, false},         {"OFF", false, false, false},  {"HELD", true, true, false},
               {"TUTORIAL", true, false, true}};
  std::vector<GuideUI*> guides;
  // The row order matters: the earlier guide of a pair with the same key must be the one that
  // starts first.
  for (const auto& c : cases) guides.push_back(MakeGuide(c.key, c.startShow, c.tutorialDontStartShow));
  engine.Frames(2);
  for (std::size_t i = 0; i < guides.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(guides[i]->IsFading(), cases[i].shows);
    EXPECT_EQ(Alpha(guides[i]->gameObject()) > 0, cases[i].shows);
  }
  // Keys are listed in the order shown, and neither the switched-off nor the held-back guide adds
  // one.
  EXPECT_EQ(GuideUI::ViewedGuide(), (std::vector<std::string>{"KICK", "", "TUTORIAL"}));
  EXPECT_TRUE(GuideUI::HasGuideKey("KICK"));
  EXPECT_FALSE(GuideUI::HasGuideKey("HELD")) << "a held-back guide is not counted as seen";

  // This is the second "KICK" guide, the one its start turned away.
  guides[1]->ShowGuide();
  engine.Frames(1);
  EXPECT_TRUE(guides[1]->IsFading()) << "a direct show skips the once-per-run rule";
  // One more guide with a seen key must not add a fourth entry.
  MakeGuide("KICK");
  engine.Frames(1);
  EXPECT_EQ(GuideUI::ViewedGuide().size(), 3u);
}

TEST_F(GuideUITest, TheFadeTakesAboutASecondEachWayAroundAThreeSecondHoldAndADisableStopsIt) {
  // Built with the start-time show off, so the measured fade is the one started by hand.
  GuideUI* guide = MakeGuide("FADE", false);
  engine.Frames(1);
  guide->ShowGuide();
  const FadeMarks marks = RunFade(guide->gameObject());
  // Two and a half frames of 0.02 s. The whole fade lasts about 5 s or 250 frames, well within the
  // 400 frames RunFade allows.
  constexpr double kSlack = 0.05;
  EXPECT_NEAR(marks.full, 1, kSlack);
  EXPECT_NEAR(marks.falling - marks.full, GuideUI::GUIDE_PERIOD_SEC, kSlack);
  EXPECT_NEAR(marks.gone - marks.falling, 1, kSlack);
  EXPECT_FALSE(guide->IsFading());

  guide->ShowGuide();
  // After 20 frames alpha is near 0.4, so the disable hits the fade on its way up.
  engine.Frames(20);
  ASSERT_GT(Alpha(guide->gameObject()), 0);
  guide->gameObject()->SetActive(false);
  EXPECT_FALSE(guide->IsFading());
  EXPECT_EQ(Alpha(guide->gameObject()), 0);
  guide->gameObject()->SetActive(true);
  engine.Frames(20);
  EXPECT_EQ(Alpha(guide->gameObject()), 0) << "a stopped fade does not come back";
}

}  // namespace
}  // namespace Plimora
