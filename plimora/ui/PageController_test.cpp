/*
 * Checks both page controllers and the item-count record on a real canvas, with clicks sent
 * through the UI driver. Page events are collected in one vector, so the tests can check which
 * changes raise an event, in what order, and which stay silent.
 */
#include "plimora/ui/PageController.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/PageControllerData.h"
#include "plimora/ui/PageControllerV2.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class PageControllerTest : public Testing::UISceneTest {
 protected:
  // A controller of type T with its label and both buttons, on a scene canvas.
  template <class T, class Label>
  T* Make() {
    T* made = nullptr;
    Load("Board", [&] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
      Engine::RectTransform* bar = UIBuild::Child("Pages", canvas->transform(), {600, 100});
      // Kept inactive until the label and buttons are set: OnEnable adds click listeners only to
      // buttons that are there by then.
      bar->gameObject()->SetActive(false);
      made = bar->gameObject()->AddComponent<T>();
      made->_pageText = UIBuild::Child("Text", bar, {200, 100})->gameObject()->template AddComponent<Label>();
      made->_prevButton = UIBuild::MakeButton("Prev", bar, "<", {100, 100}, {-250, 0});
      made->_nextButton = UIBuild::MakeButton("Next", bar, ">", {100, 100}, {250, 0});
      bar->gameObject()->SetActive(true);
      made->OnPageChanged().Add([this](int page) { events.push_back(page); });
    });
    engine.Frames(1);
    return made;
  }
  PageController* Make() { return Make<PageController, Engine::Text>(); }

  std::vector<int> events;
};

TEST_F(PageControllerTest, UnselectedItReadsOneOfNAndTheButtonsGoToTheFirstPage) {
  PageController* pages = Make();
  EXPECT_EQ(pages->CurrentPage(), -1);
  pages->SetMaxPageCount(3);
  // The label reads page 1 although CurrentPage is still -1.
  EXPECT_EQ(pages->_pageText->text(), "1/3");
  EXPECT_FALSE(pages->PrevButton()->interactable());
  EXPECT_TRUE(pages->NextButton()->interactable());
  EXPECT_TRUE(events.empty());

  // Next computes min(-1 + 1, 2), which is page 0 and not page 1.
  ASSERT_TRUE(Engine::UIDriver::Click(pages->NextButton()->gameObject()));
  EXPECT_EQ(events, std::vector<int>{0}) << "from no page, next goes to page 0";
  ASSERT_TRUE(Engine::UIDriver::Click(pages->NextButton()->gameObject()));
  ASSERT_TRUE(Engine::UIDriver::Click(pages->NextButton()->gameObject()));
  EXPECT_EQ(events, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(pages->_pageText->text(), "3/3");
  EXPECT_FALSE(pages->NextButton()->interactable());
  EXPECT_TRUE(pages->PrevButton()->interactable());
  ASSERT_TRUE(Engine::UIDriver::Click(pages->PrevButton()->gameObject()));
  EXPECT_EQ(pages->CurrentPage(), 1);

  pages->SetCurrentPage(1);  // unchanged: no event
  pages->SetCurrentPage(9);  // clamped to the last page
  // The second 1 comes from the previous button and the last 2 from the clamped 9; selecting page
  // 1 again added nothing.
  EXPECT_EQ(events, (std::vector<int>{0, 1, 2, 1, 2}));
  pages->ResetValues();
  EXPECT_EQ(pages->_pageText->text(), "1/1");
  EXPECT_EQ(events.size(), 5u) << "a reset raises nothing";
}

TEST_F(PageControllerTest, ACountChangeMovesOnlyAPageThatFallsOffTheEnd) {
  // A page of -1 means none is selected. In the first case page 4 no longer fits 3 pages and
  // becomes 2, with an event; in the third a count of 0 is raised to 1, which leaves only page 0.
  struct Case {
    int count, page, newCount;
    int expectedPage, expectedCount;
    std::vector<int> expectedEvents;
  } cases[] = {
      {5, 4, 3, 2, 3, {2}},
      {5, 4, 6, 4, 6, {}},
      {5, 4, 0, 0, 1, {0}},
      {5, 2, 5, 2, 5, {}},
      {5, -1, 2, -1, 2, {}},
  };
  PageController* pages = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " pages on " << c.page << ", given " << c.newCount);
    pages->ResetValues();
    pages->SetMaxPageCount(c.count);
    if (c.page >= 0) pages->SetCurrentPage(c.page);
    // Drops the events raised while setting up the case.
    events.clear();
    pages->SetMaxPageCount(c.newCount);
    EXPECT_EQ(pages->CurrentPage(), c.expectedPage);
    EXPECT_EQ(pages->MaxPageCount(), c.expectedCount);
    EXPECT_EQ(events, c.expectedEvents);
  }
}

TEST_F(PageControllerTest, TheSecondKindCountsPagesFromItemsAndSelectsTheFirstOnDemand) {
  auto* pages = Make<PageControllerV2, Engine::RichTextLabel>();
  EXPECT_EQ(pages->_pageText->text(), "1/1");
  struct Case {
    // The cases share one controller, so order matters: the last has 0 items per page, is ignored,
    // and keeps the 2 pages of the case before it.
    int items, perPage, expected;
  } cases[] = {{0, 10, 1}, {21, 10, 3}, {10, 4, 3}, {20, 10, 2}, {5, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " items at " << c.perPage);
    pages->SetTotalPageCountFromTotalItemCount(c.items, c.perPage);
    EXPECT_EQ(pages->TotalPageCount(), c.expected);
  }
  pages->InvokeFirstPage();
  // The second call finds page 0 selected and raises nothing.
  pages->InvokeFirstPage();
  EXPECT_EQ(events, std::vector<int>{0});
  ASSERT_TRUE(Engine::UIDriver::Click(pages->NextButton()->gameObject()));
  // The loop left 2 pages, so next goes from page 0 to the last one.
  EXPECT_EQ(pages->_pageText->text(), "2/2");
  pages->Clean();
  EXPECT_EQ(pages->CurrentPage(), -1);
  EXPECT_EQ(pages->TotalPageCount(), 1);
  EXPECT_EQ(events, (std::vector<int>{0, 1}));
}

TEST_F(PageControllerTest, TheDataTurnsItemCountsIntoPageCounts) {
  PageController* pages = Make();
  PageControllerData data;
  data._controller = pages;
  data.SetMaxItemCount(50);
  EXPECT_EQ(pages->MaxPageCount(), 1) << "no items per page: nothing";
  data.SetItemCountPerPage(4);
  data.SetMaxItemCount(10);
  EXPECT_EQ(pages->MaxPageCount(), 3);
  data.SetCurrentPage(2);
  // 5 items at 4 per page need 2 pages, so the selected page 2 falls off the end and page 1 is
  // raised.
  data.SetMaxItemCount(5);
  EXPECT_EQ(pages->MaxPageCount(), 2);
  EXPECT_EQ(events, (std::vector<int>{2, 1}));

}

}  // namespace
}  // namespace Plimora::UI
