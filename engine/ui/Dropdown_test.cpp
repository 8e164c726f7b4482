/*
 * Runs a three-option dropdown on a 1000 by 800 canvas, through its setters and through simulated
 * taps. The fixture builds the caption and the list template by hand, and its listener copies each
 * raised value into a vector, so a test can tell a silent change from a notified one.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using UITestScene::MakeRect;

class DropdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RectTransform* rt = MakeRect("Team", canvas->transform(), {300, 60}, {0, 200});
    // Only graphics are hit by the pointer, so without an image the dropdown could not be clicked.
    rt->gameObject()->AddComponent<Image>();
    dropdown = rt->gameObject()->AddComponent<Dropdown>();
    caption = MakeRect("Label", rt, {300, 60})->gameObject()->AddComponent<Text>();
    caption->SetRaycastTarget(false);
    // The list's template: below the dropdown, an item 50 high at the top of its content.
    RectTransform* tmpl = MakeRect("Template", rt, {300, 200}, {0, -130});
    // Anchored to the template's top edge and as wide as it; the pivot at the top makes added
    // height grow downwards.
    RectTransform* content = MakeRect("Content", tmpl, {0, 50}, {}, {0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // Half of the 50 height below the top edge, so the item starts flush with the content.
    RectTransform* item = MakeRect("Item", content, {0, 50}, {0, -25}, {0, 1}, {1, 1});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<Toggle>();
    MakeRect("Item Label", item, {300, 50})->gameObject()->AddComponent<Text>()->SetRaycastTarget(false);
    tmpl->gameObject()->SetActive(false);
    dropdown->SetTemplate(tmpl);
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"Design", "Dev", "Sales"});
    // Added last, so the vector starts out with nothing from the setup.
    dropdown->onValueChanged.AddListener([this](int v) { seen.push_back(v); });
  }

  // Declared first: the canvas initialiser below needs a running engine, and members are destroyed
  // in reverse order.
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  std::vector<int> seen;
};

TEST_F(DropdownTest, CaptionShowsTheChosenOption) {
  EXPECT_EQ(caption->text(), "Design");
  dropdown->SetValueWithoutNotify(2);
  EXPECT_EQ(caption->text(), "Sales");
  // With three options 7 becomes 2, which is already the value, so the listener stays silent.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2) << "clamped to the options";
  EXPECT_TRUE(seen.empty());
  dropdown->ClearOptions();
  EXPECT_EQ(caption->text(), "");
}

TEST_F(DropdownTest, ChoosingFromTheOpenList) {
  ASSERT_TRUE(UIDriver::SelectOption("Canvas/Team", 1));
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(caption->text(), "Dev");
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_FALSE(dropdown->IsExpanded());

  UIDriver::Click(dropdown->gameObject());
  ASSERT_TRUE(dropdown->IsExpanded());
  const auto items = dropdown->list()->GetComponentsInChildren<Toggle>().size();
  EXPECT_EQ(items, 3u) << "the template's own item stays hidden";
  // The dropdown covers x 350 to 650 and y 570 to 630 and the list hangs below it, so this corner
  // misses both.
  UIDriver::TapAt({10, 10});  // the blocker
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(seen, std::vector<int>{1});
}

}  // namespace
}  // namespace Engine
