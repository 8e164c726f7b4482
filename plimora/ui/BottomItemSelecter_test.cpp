/*
 * Runs the tab bar in a loaded scene, once starting hidden and once shown. Make wires both events
 * to lists, so the tests can check which indices were raised and in what order, and also that
 * nothing was raised.
 */
#include "plimora/ui/BottomItemSelecter.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class BottomItemSelecterTest : public Testing::UISceneTest {
 protected:
  // A bar of four tabs in a group that allows none on.
  void Make(bool active) {
    Load("Shop", [&] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
      Engine::RectTransform* bar = UIBuild::Child("Tabs", canvas->transform(), {1600, 160}, {0, -400});
      // Inactive until the group, the toggles and the recorders are in place, since OnEnable
      // attaches listeners only to the toggles listed at that moment.
      bar->gameObject()->SetActive(false);
      selecter = bar->gameObject()->AddComponent<BottomItemSelecter>();
      auto* group = bar->gameObject()->AddComponent<Engine::ToggleGroup>();
      group->SetAllowSwitchOff(true);
      selecter->toggleGroup = group;
      for (int i = 0; i < 4; ++i) {
        // The tabs sit at x = -600, -200, 200 and 600; at 300 wide they leave gaps of 100, so a
        // click in the middle of one cannot land on another.
        Engine::RectTransform* tab = UIBuild::Child("Tab" + std::to_string(i), bar, {300, 140}, {-600.0f + 400 * i, 0});
        UIBuild::Fill(*tab->gameObject(), Engine::Color::white());
        auto* toggle = tab->gameObject()->AddComponent<Engine::Toggle>();
        toggle->SetGroup(group);
        selecter->toggles.emplace_back(toggle);
      }
      selecter->onSelectChanged.Add([this](int i) { selected.push_back(i); });
      selecter->onToggleClicked.Add([this](int i) { clicked.push_back(i); });
      bar->gameObject()->SetActive(active);
    });
    engine.Frames(1);
  }

  BottomItemSelecter* selecter = nullptr;
  std::vector<int> selected, clicked;
};

TEST_F(BottomItemSelecterTest, ASelectionMadeWhileHiddenIsAppliedSilentlyWhenShown) {
  Make(false);
  selecter->Select(2);
  EXPECT_FALSE(selecter->Item(2)->isOn());
  EXPECT_EQ(selecter->SelectedIndex(), 2);
  selecter->gameObject()->SetActive(true);
  EXPECT_FALSE(selecter->Item(2)->isOn()) << "applied only after the frame's late updates";
  engine.Frames(1);
  EXPECT_TRUE(selecter->Item(2)->isOn());
  EXPECT_TRUE(selected.empty());
  // Four tabs have the indices 0 to 3, so 4 is the first one out of range.
  EXPECT_EQ(selecter->Item(4), nullptr);
}

TEST_F(BottomItemSelecterTest, ATabSwitchedOnReportsItsIndexAndAClickedTabHidesTheBar) {
  Make(true);
  ASSERT_TRUE(Engine::UIDriver::Click(selecter->Item(1)->gameObject()));
  selecter->Select(3);
  selecter->Select(3);  // already on: nothing new
  EXPECT_TRUE(selecter->Item(3)->isOn());
  EXPECT_FALSE(selecter->Item(1)->isOn());
  EXPECT_EQ(selected, (std::vector<int>{1, 3}));
  // The group allows none on, so clicking the lit tab switches it off and the selection becomes
  // -1.
  ASSERT_TRUE(Engine::UIDriver::Click(selecter->Item(3)->gameObject()));
  EXPECT_EQ(selected, (std::vector<int>{1, 3, -1})) << "none on";

  // Called directly, as these plain toggles are not wired to it; the clicks above left the clicked
  // list empty.
  selecter->OnToggleClicked(selecter->Item(2));
  EXPECT_EQ(clicked, std::vector<int>{2});
  EXPECT_FALSE(selecter->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora::UI
