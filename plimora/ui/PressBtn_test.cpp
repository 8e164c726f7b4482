/*
 * Holds a simulated finger on a control for a few frames and checks the sequence of events it
 * raises.
 */
#include "plimora/ui/PressBtn.h"

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class PressBtnTest : public Testing::UISceneTest {};

TEST_F(PressBtnTest, RaisesPressEveryFrameWhileTheFingerStaysDown) {
  PressBtn* press = nullptr;
  Load("Editor", [&] {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    Engine::RectTransform* rect = UIBuild::Child("MoveUp", canvas->transform(), {200, 200});
    // Gives the control a visible graphic over its whole area for the touch to land on.
    UIBuild::Fill(*rect->gameObject(), Engine::Color::white());
    press = rect->gameObject()->AddComponent<PressBtn>();
  });
  std::vector<std::string> seen;
  press->OnDown().AddListener([&] { seen.push_back("down"); });
  press->OnPress().AddListener([&] { seen.push_back("press"); });
  press->OnUp().AddListener([&] { seen.push_back("up"); });

  Engine::InputDriver::BeginTouch(0, Engine::UIDriver::ScreenCenter(press->gameObject()));
  engine.Frames(1);
  EXPECT_TRUE(press->IsDowing());
  engine.Frames(3);
  Engine::InputDriver::EndTouch(0);
  engine.Frames(1);
  EXPECT_FALSE(press->IsDowing());
  engine.Frames(2);
  // Five entries are the minimum: one down, three presses and one up.
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen.front(), "down");
  // Two more frames ran after the release, so a press raised after the finger lifted would be last
  // here.
  EXPECT_EQ(seen.back(), "up");
  const auto presses = std::count(seen.begin(), seen.end(), "press");
  // The finger is down for 1 + 3 frames. Whether the first of them already raises a press depends
  // on the touch being handled before or after Update, so both 3 and 4 are accepted.
  EXPECT_GE(presses, 3);
  EXPECT_LE(presses, 4);
}

}  // namespace
}  // namespace Plimora::UI
