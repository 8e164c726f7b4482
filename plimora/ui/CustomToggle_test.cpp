/*
 * Runs a two-sided switch through clicks, direct calls and Reset, checking its state, bar
 * position, label colours and the number of events raised per side. The fixture fills the switch
 * in while it is inactive and then activates it, so each test starts just after waking, with side
 * 0 selected and one side 0 event already counted.
 */
#include "plimora/ui/CustomToggle.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class CustomToggleTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Settings", [this] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
      Engine::RectTransform* root = UIBuild::Child("Switch", canvas->transform(), {400, 100});
      root->gameObject()->SetActive(false);  // wakes once filled in, as a template copy does
      toggle = root->gameObject()->AddComponent<CustomToggle>();
      // The bar starts at 50, which is neither target, so finding it at -100 after waking shows
      // that Reset moved it.
      toggle->_toggleBar = UIBuild::Child("Bar", root, {200, 100}, {50, 0});
      toggle->_button0 = UIBuild::MakeButton("Off", root, "끄기", {200, 100}, {-100, 0});
      toggle->_button1 = UIBuild::MakeButton("On", root, "켜기", {200, 100}, {100, 0});
      toggle->_targetPos0 = {-100, 0};
      toggle->_targetPos1 = {100, 0};
      toggle->_offTextColor = Engine::Color::gray();
      toggle->_onTextColor = Engine::Color::blue();
      // The switch does not bind its own buttons, so the clicks are connected here as the template
      // would do it.
      toggle->_button0->onClick.AddListener([t = Engine::Ref(toggle)] { t->OnButton0Clicked(); });
      toggle->_button1->onClick.AddListener([t = Engine::Ref(toggle)] { t->OnButton1Clicked(); });
      // Counting starts before activation, so the event raised while waking is included.
      toggle->OnClickButton0.Add([this] { ++clicks0; });
      toggle->OnClickButton1.Add([this] { ++clicks1; });
      // Awake runs now: it looks up the labels and resets, so the buttons, targets and colours
      // must all be set by this point.
      root->gameObject()->SetActive(true);
    });
  }
  float BarX() const { return toggle->_toggleBar->anchoredPosition().x; }
  // Reads the colour from the button's child text, the same kind of child that Awake looks up.
  Engine::Color Label(Engine::Button* button) const { return button->GetComponentInChildren<Engine::Text>()->color(); }

  CustomToggle* toggle = nullptr;
  int clicks0 = 0;
  int clicks1 = 0;
};

TEST_F(CustomToggleTest, WakesOnSideZeroAndSlidesToTheClickedSideInATenthOfASecond) {
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(clicks0, 1);  // Reset raises side 0
  EXPECT_EQ(BarX(), -100);
  EXPECT_EQ(Label(toggle->Button0()), Engine::Color::blue());
  EXPECT_EQ(Label(toggle->Button1()), Engine::Color::gray());

  ASSERT_TRUE(Engine::UIDriver::Click(toggle->Button1()->gameObject()));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(clicks1, 1);
  EXPECT_EQ(Label(toggle->Button1()), Engine::Color::blue());
  EXPECT_EQ(Label(toggle->Button0()), Engine::Color::gray());
  // One 0.02 s step makes t 0.2 and the bar -100 + 0.2 * 200 = -60. The bounds only ask that it
  // has left one side and not yet reached the other.
  EXPECT_GT(BarX(), -100);
  EXPECT_LT(BarX(), 100) << "still sliding a frame after the click";
  engine.Frames(5);  // 0.1 s at 0.02 s a frame
  EXPECT_EQ(BarX(), 100);

  ASSERT_TRUE(Engine::UIDriver::Click(toggle->Button0()->gameObject()));
  // Six frames are 0.12 s, enough for the 0.1 s slide with one frame to spare.
  engine.Frames(6);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(BarX(), -100);
  // One event from waking and one from this click.
  EXPECT_EQ(clicks0, 2);
}

TEST_F(CustomToggleTest, ClickingTheSelectedSideDoesNothing) {
  // Side 0 is selected from the start, so the handler returns early and the count stays at the 1
  // from waking.
  ASSERT_TRUE(Engine::UIDriver::Click(toggle->Button0()->gameObject()));
  engine.Frames(6);
  EXPECT_EQ(BarX(), -100);
  EXPECT_EQ(clicks0, 1);

  // Calls the handler directly. The first call switches to side 1; the second finds it already
  // selected, so clicks1 stays at 1.
  toggle->OnButton1Clicked();
  engine.Frames(6);
  toggle->OnButton1Clicked();
  engine.Frames(6);
  EXPECT_EQ(clicks1, 1);
  EXPECT_EQ(BarX(), 100);

  // No frame runs between this and the checks, so the bar can only have jumped. The event count
  // rises from 1 to 2 without a click.
  toggle->Reset();  // back at once
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(BarX(), -100);
  EXPECT_EQ(clicks0, 2);
}

}  // namespace
}  // namespace Plimora::UI
