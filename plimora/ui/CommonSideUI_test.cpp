/*
 * Builds a side page with nothing but a back button and checks that one simulated click leaves the
 * page's object inactive.
 */
#include "plimora/ui/CommonSideUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class CommonSideUITest : public Testing::UISceneTest {};

TEST_F(CommonSideUITest, BackButtonHidesThePage) {
  CommonSideUI* side = nullptr;
  Load("Town", [&] {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    Engine::RectTransform* page = UIBuild::StretchChild("SidePage", canvas->transform());
    side = page->gameObject()->AddComponent<CommonSideUI>();
    side->backButton = UIBuild::MakeButton("Back", page, "<", {100, 100});
  });
  // Start attaches the click listener, so a frame has to pass before the click; the button is
  // already set by then, as Start returns early without one.
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(side->backButton->gameObject()));
  EXPECT_FALSE(side->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora::UI
