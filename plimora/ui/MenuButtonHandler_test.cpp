/*
 * Clicks a menu button in a small scene and checks both effects of the click: the graphic goes off
 * while the menu shows and comes back after it hides, and an open class mission panel is closed.
 * Both tests put the handler on a button beside a MainMenu under one overlay canvas.
 */
#include "plimora/ui/MenuButtonHandler.h"

#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIDriver.h"
#include "plimora/education/MyClassMissionInfoUI.h"
#include "plimora/ui/MissionButtonHandler.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class MenuButtonHandlerTest : public Testing::UISceneTest {};

TEST_F(MenuButtonHandlerTest, TheButtonIsHiddenExactlyWhileTheMenuShows) {
  MainMenu* menu = nullptr;
  Engine::Button* button = nullptr;
  Load("MiboTown", [&] {
    SceneCanvas("OverlayCanvas", 2, [&](Engine::Transform* canvas) {
      menu = PanelUnder<MainMenu>(canvas, "MainMenu");
      menu->_menuButtons = UIBuild::StretchChild("Buttons", menu->transform())->gameObject();
      menu->_menuButtons->SetActive(false);
      button = UIBuild::MakeButton("MenuButton", canvas, "", {100, 100}, {800, 400});
      button->gameObject()->AddComponent<MenuButtonHandler>();
    });
  });
  Engine::Graphic* graphic = button->GetComponent<Engine::Graphic>();
  ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
  EXPECT_TRUE(menu->IsShowing());
  // Two frames give Update the chance to run while the menu is up, when it must leave the graphic
  // off.
  engine.Frames(2);
  EXPECT_FALSE(graphic->enabled());
  menu->HideMenu();
  // The graphic is switched on in the handler's Update, so a frame has to pass after HideMenu.
  engine.Frames(1);
  EXPECT_TRUE(graphic->enabled());
}

TEST_F(MenuButtonHandlerTest, OpeningTheMenuClosesTheClassMissionPanel) {
  MyClassMissionInfoUI* missions = nullptr;
  Engine::Button* button = nullptr;
  Load("RoadEducationTown", [&] {
    SceneCanvas("OverlayCanvas", 2, [&](Engine::Transform* canvas) {
      MainMenu* menu = PanelUnder<MainMenu>(canvas, "MainMenu");
      menu->_menuButtons = UIBuild::StretchChild("Buttons", menu->transform())->gameObject();
      missions = PanelUnder<MyClassMissionInfoUI>(canvas, "MyClassMissionInfoUI", false);
      // The click looks this handler up in the scene and calls CloseUI on it; with none present it
      // would skip that step.
      UIBuild::Child("MissionButtonHolder", canvas, {100, 100})->gameObject()->AddComponent<MissionButtonHandler>();
      button = UIBuild::MakeButton("MenuButton", canvas, "", {100, 100}, {800, 400});
      button->gameObject()->AddComponent<MenuButtonHandler>();
    });
  });
  ui().RequestGetUI<MyClassMissionInfoUI>(true);
  // Checked open first, so that the inactive panel at the end is the click's work.
  ASSERT_TRUE(missions->gameObject()->activeSelf());
  ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
  EXPECT_FALSE(missions->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora::UI
