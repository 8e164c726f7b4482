/*
 * Checks the background's resting positions and slide timing in a loaded lobby scene. The fixture
 * builds a background from its blueprint, drives the engine's clock frame by frame and reads back
 * the x of both halves and the stage. Screen resolution has to be set before the background is
 * made, because the offset is computed in Awake.
 */
#include "plimora/lobby/LobbyBackground.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "plimora/lobby/LobbyPanelBlueprints.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class LobbyBackgroundTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    // The blueprints are registered before the scene loads and before Make asks for a background.
    LobbyPanelBlueprints::Register();
    Load("MiboLobby");
  }
  LobbyBackground* Make() {
    LobbyBackground* made = LobbyPanelBlueprints::MakeLobbyBackground();
    engine.Frames(1);
    return made;
  }
  struct Layout {
    float avatarHalf, petHalf, stage;
  };
  // Dereferences the template's references without a test, so the background must have both halves
  // and the stage set.
  static Layout Now(const LobbyBackground& background) {
    return {background._avatarBackground->localPosition().x, background._petBackground->localPosition().x,
            background.AvatarPreviewPlace()->transform()->localPosition().x};
  }
  // Runs the test clock over a slide and a little more.
  void Slide() { engine.Frames(static_cast<int>(LobbyBackground::animTime / kFrame) + 2); }
};

TEST_F(LobbyBackgroundTest, TheAvatarHalfSlidesFurtherOnWiderScreensUpToTheLimit) {
  struct Case {
    int width, height;
    float moveValue;
  };
  // The first and last cases would come to -432.7 and -519.2 and are held at -400. The 1920 case
  // stays under the limit: 1.7778 times -173.08 is about -307.69.
  const Case cases[] = {{2700, 1080, -400}, {2160, 1080, -346.1538f}, {1920, 1080, -307.6923f}, {3240, 1080, -400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Engine::Screen::SetResolution(c.width, c.height);
    LobbyBackground* background = Make();
    ASSERT_NE(background, nullptr);
    EXPECT_NEAR(background->moveValue(), c.moveValue, 1e-3f);
    background->ApplyAvatarDecorateBackground();
    Slide();
    EXPECT_NEAR(Now(*background).avatarHalf, c.moveValue, 1e-3f);
    EXPECT_NEAR(Now(*background).petHalf, c.moveValue + LobbyBackground::backgroundWidth, 1e-3f);
  }
}

TEST_F(LobbyBackgroundTest, EachLayoutTakesHalfASecondAndALaterOneReplacesARunningSlide) {
  Engine::Screen::SetResolution(2160, 1080);
  LobbyBackground* background = Make();
  ASSERT_NE(background, nullptr);
  struct Case {
    const char* name;
    void (LobbyBackground::*apply)();
    Layout end;
  };
  const float moveValue = background->moveValue();
  // Each layout starts from where the one before it ended, so the order of the rows decides which
  // distances are slid. The stage ends at -200 in both decorate layouts and at -320 in the normal
  // one.
  const Case cases[] = {
      {"avatar", &LobbyBackground::ApplyAvatarDecorateBackground, {moveValue, moveValue + 2735, -200}},
      {"pet", &LobbyBackground::ApplyPetDecorateBackground, {-2735, 0, -200}},
      {"normal", &LobbyBackground::ApplyNormalBackground, {0, 2735, -320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Layout start = Now(*background);
    (background->*c.apply)();
    engine.Frames(static_cast<int>(0.25 / kFrame));
    const Layout halfway = Now(*background);
    // Halfway can differ from the end only if the avatar half has to move at all, so a row that
    // starts at its own end is left out of this check.
    if (start.avatarHalf != c.end.avatarHalf) {
      EXPECT_NE(halfway.avatarHalf, c.end.avatarHalf) << "a slide takes its time";
    }
    Slide();
    EXPECT_NEAR(Now(*background).avatarHalf, c.end.avatarHalf, 1e-3f);
    EXPECT_NEAR(Now(*background).petHalf, c.end.petHalf, 1e-3f);
    EXPECT_NEAR(Now(*background).stage, c.end.stage, 1e-3f);
  }
  // A change of mind halfway ends where the last layout points.
  background->ApplyPetDecorateBackground();
  // Five frames are well short of the half-second slide, so the pet layout is still moving when
  // the normal one replaces it.
  engine.Frames(5);
  background->ApplyNormalBackground();
  Slide();
  EXPECT_NEAR(Now(*background).avatarHalf, 0, 1e-3f);
  EXPECT_NEAR(Now(*background).petHalf, 2735, 1e-3f);
}

}  // namespace
}  // namespace Plimora
