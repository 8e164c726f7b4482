/*
 * Drives a paged list panel with a category side bar through simulated clicks and scroll steps,
 * then reads the outcome from the panel's log and from the objects on screen. The fixture builds
 * the hierarchy by hand and opens the panel, so each test starts with it open but with no models
 * bound. Tests clear the log between steps, so a later check sees only what the last step caused.
 */
#include "plimora/ui/CategoryItemMovablePanelUI.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/ListPanelTesting.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

using Testing::Models;
using Testing::PagedCategoryPanel;

class CategoryItemMovablePanelUITest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Editing", [this] {
      SceneCanvas("SceneCanvas", 0, [this](Engine::Transform* canvas) { Build(canvas); });
    });
    // Has to follow Load: `panel` is null until Build has run inside the scene callback.
    ui().OpenUI(panel, true);
    engine.Frames(1);
  }

  // The list scrolls inside the panel; the side panel holds the category bar and its two buttons;
  // the page controller sits below the list.
  void Build(Engine::Transform* canvas) {
    panel = Testing::MakeListPanel<PagedCategoryPanel>(canvas, "DecoratePanel");
    Engine::Transform* root = panel->transform();
    scroll = root->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    auto* items = dynamic_cast<Engine::RectTransform*>(panel->_itemsRoot.get());
    // The 3000 height gives the list a range to scroll through, which the category test needs to
    // move away from the top and back.
    items->SetSizeDelta({1600, 3000});
    scroll->SetContent(items);

    // The x of -88 is the closed position. Opening slides the panel to -400 and closing must bring
    // it back to -88.
    Engine::RectTransform* side = UIBuild::Child("SidePanel", root, {400, 1000}, {-88, 0}, {1, 0.5f}, {1, 0.5f});
    panel->_movablePanel = side;
    panel->_panelOpenButton = UIBuild::MakeButton("Open", side, "<", {80, 80}, {-160, 450});
    panel->_panelCloseButton = UIBuild::MakeButton("CloseSide", side, ">", {80, 80}, {-160, 450});
    // Both buttons sit at the same spot, (-160, 450), so one is active at a time; the panel starts
    // closed, so the close button starts hidden.
    panel->_panelCloseButton->gameObject()->SetActive(false);
    Engine::RectTransform* bar = UIBuild::Child("Categories", side, {300, 600});
    auto* group = bar->gameObject()->AddComponent<Engine::ToggleGroup>();
    // Without this a second click on the selected tab could not switch it off, and the selection
    // could not return to -1.
    group->SetAllowSwitchOff(true);
    panel->_categoryToggleGroup = group;
    // Tabs stand at y 200, 0 and -200. The number in the name is the category index that
    // Category(i) looks up.
    for (int i = 0; i < 3; ++i) {
      Engine::RectTransform* tab = UIBuild::Child("Category" + std::to_string(i), bar, {300, 150}, {0, 200.0f - 200 * i});
      UIBuild::Fill(*tab->gameObject(), Engine::Color::white());
      tab->gameObject()->AddComponent<Engine::Toggle>();
    }

    Engine::RectTransform* pager = UIBuild::Child("Pages", root, {600, 100}, {0, -480});
    auto* pages = pager->gameObject()->AddComponent<PageController>();
    pages->_pageText = UIBuild::MakeLabel("Text", pager, "", {200, 100});
    pages->_prevButton = UIBuild::MakeButton("Prev", pager, "<", {100, 100}, {-250, 0});
    pages->_nextButton = UIBuild::MakeButton("Next", pager, ">", {100, 100}, {250, 0});
    panel->_pageControllerData._controller = pages;
    // With 20 per page, 10010 models need 501 pages: 500 full ones and a last one of 10.
    panel->_pageControllerData.SetItemCountPerPage(20);
  }
  // Finds the tab by its scene path, so the names used here must stay in step with those given in
  // Build.
  Engine::Toggle* Category(int i) const {
    return Engine::UIDriver::Find("SceneCanvas/DecoratePanel/SidePanel/Categories/Category" + std::to_string(i))
        ->GetComponent<Engine::Toggle>();
  }
  PageController* Pages() const { return panel->PageControllerData().Controller(); }

  PagedCategoryPanel* panel = nullptr;
  Engine::ScrollRect* scroll = nullptr;
};

TEST_F(CategoryItemMovablePanelUITest, APageChangeRebindsOnlyThePagesCells) {
  panel->Bind(Models(10010));
  EXPECT_EQ(panel->log.created.size(), 20u) << "one page of cells for ten thousand models";
  EXPECT_EQ(panel->log.assigned.size(), 20u);
  EXPECT_EQ(Pages()->MaxPageCount(), 501);
  EXPECT_EQ(Pages()->_pageText->text(), "1/501");
  // Keeps the cell pointers so the check after the page change compares identity, not just count.
  const std::vector<Testing::ToggleCell*> cells = panel->Items();

  panel->log.Clear();
  // Pages count from 0 in the log and from 1 in the text: one step forward logs 1 and shows 2/501.
  // The first model there is 1 * 20 + 1, Item21.
  ASSERT_TRUE(Engine::UIDriver::Click(Pages()->NextButton()->gameObject()));
  EXPECT_EQ(panel->log.pages, std::vector<int>{1});
  EXPECT_TRUE(panel->log.created.empty());
  EXPECT_TRUE(panel->log.destroyed.empty());
  ASSERT_EQ(panel->log.assigned.size(), 20u);
  EXPECT_EQ(panel->log.assigned.front(), "Item21");
  EXPECT_EQ(panel->Items(), cells) << "the same cells";
  EXPECT_EQ(Pages()->_pageText->text(), "2/501");

  panel->log.Clear();
  ASSERT_TRUE(Engine::UIDriver::Scroll("SceneCanvas/DecoratePanel", {0, -2}));
  EXPECT_TRUE(panel->log.assigned.empty()) << "a scroll step binds nothing";

  // Index 500 is the last of the 501 pages. 500 * 20 = 10000 models come before it, leaving
  // Item10001 to Item10010.
  Pages()->SetCurrentPage(500);
  EXPECT_EQ(panel->Shown().size(), 10u) << "the short last page trims the surplus cells";
  EXPECT_EQ(panel->Shown().front(), "Item10001");
}

TEST_F(CategoryItemMovablePanelUITest, ChoosingACategoryScrollsToTheTopAndReportsItsIndex) {
  panel->Bind(Models(60));
  // Vertical position 0 is the bottom and 1 the top, so starting at the bottom makes the jump to
  // the top visible.
  scroll->SetVerticalNormalizedPosition(0);
  ASSERT_TRUE(Engine::UIDriver::Click(Category(2)->gameObject()));
  EXPECT_EQ(panel->SelectedCategoryIndex(), 2);
  EXPECT_EQ(panel->log.categories, std::vector<int>{2});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  // Choosing from code is reported just as a click is, so 0 joins the earlier 2 in the log.
  panel->SetCategoty(0);
  EXPECT_EQ(panel->log.categories, (std::vector<int>{2, 0}));
  // The three tabs have indices 0 to 2, so 3 matches none and the earlier choice of 0 stays.
  panel->SetCategoty(3);  // beyond the bar
  EXPECT_EQ(panel->SelectedCategoryIndex(), 0);
}

TEST_F(CategoryItemMovablePanelUITest, TheSidePanelSlidesOpenAndSwitchingTheLastCategoryOffClosesIt) {
  ASSERT_TRUE(Engine::UIDriver::Click(panel->_panelOpenButton->gameObject()));
  EXPECT_TRUE(panel->IsPanelOpened());
  EXPECT_FLOAT_EQ(panel->_movablePanel->anchoredPosition().x, -400);
  EXPECT_FALSE(panel->_panelOpenButton->gameObject()->activeSelf());
  EXPECT_TRUE(panel->_panelCloseButton->gameObject()->activeSelf());

  // The first click selects the tab and the second switches the same tab off. With no tab left on,
  // the index is -1 and the side panel closes by itself.
  ASSERT_TRUE(Engine::UIDriver::Click(Category(1)->gameObject()));
  ASSERT_EQ(panel->SelectedCategoryIndex(), 1);
  ASSERT_TRUE(Engine::UIDriver::Click(Category(1)->gameObject()));
  EXPECT_EQ(panel->SelectedCategoryIndex(), -1);
  EXPECT_FALSE(panel->IsPanelOpened());
  EXPECT_FLOAT_EQ(panel->_movablePanel->anchoredPosition().x, -88);
  EXPECT_TRUE(panel->_panelOpenButton->gameObject()->activeSelf());
  EXPECT_EQ(panel->log.categories, std::vector<int>{1}) << "switching off reports no category";
}

TEST_F(CategoryItemMovablePanelUITest, TheCloseButtonUnselectsSilentlyClearsAndCloses) {
  panel->Bind(Models(5));
  ASSERT_TRUE(Engine::UIDriver::Click(Category(0)->gameObject()));
  // Drops the report of choosing category 0, so the empty check below covers only what closing
  // does.
  panel->log.Clear();
  ASSERT_TRUE(Engine::UIDriver::Click(panel->CloseButton()->gameObject()));
  EXPECT_FALSE(Category(0)->isOn());
  EXPECT_TRUE(panel->log.categories.empty());
  EXPECT_TRUE(panel->Items().empty());
  EXPECT_FALSE(panel->gameObject()->activeSelf());

  // Closed, it no longer follows its page controller.
  Pages()->SetCurrentPage(0);
  // Five models fit on one page, so the count is raised to 3 to make the move to page 2 a real
  // page change.
  Pages()->SetMaxPageCount(3);
  Pages()->SetCurrentPage(2);
  EXPECT_TRUE(panel->log.pages.empty());
}

}  // namespace
}  // namespace Plimora::UI
