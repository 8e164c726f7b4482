#include "engine/ui/RecyclingListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using UITestScene::MakeRect;

struct TestCell : RecyclingListCell {
  int kind = -1;   // set on the template, so every cell made from it carries it
  int entry = -1;  // what the data source last filled in
};

// The entries: their heights, two cell templates taken turn about, and how often a cell was asked for.
struct Entries : Behaviour, IRecyclingListDataSource {
  std::vector<float> sizes;
  RecyclingListView* list = nullptr;
  const TestCell* templates[2] = {nullptr, nullptr};
  int requests = 0;

  int GetNumberOfCells() override { return static_cast<int>(sizes.size()); }
  float GetCellViewSize(int dataIndex) override { return sizes[dataIndex]; }
  RecyclingListCell* GetCellView(int dataIndex) override {
    ++requests;
    auto* cell = static_cast<TestCell*>(list->GetCellView(templates[dataIndex % 2]));
    cell->entry = dataIndex;
    cell->gameObject()->SetName("Cell " + std::to_string(dataIndex));
    return cell;
  }
};

// A 300 x 400 list on a 1000 x 800 screen; 100 entries of 50 with 10 between, inside padding
// left 5, right 15, top 20, bottom 30: entry i spans 20 + 60 i .. 70 + 60 i, the content 6040 high.
class RecyclingListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view->gameObject()->AddComponent<Image>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    scroll->SetScrollSensitivity(50);
    list->SetSpacing(10);
    list->SetPadding({5, 15, 20, 30});
    RectTransform* shelf = MakeRect("Templates", canvas->transform(), {300, 100}, {0, -1000});
    for (int k = 0; k < 2; ++k) {
      auto* cellTemplate = MakeRect(k ? "Odd" : "Even", shelf, {300, 10})->gameObject()->AddComponent<TestCell>();
      cellTemplate->kind = k;
      source->templates[k] = cellTemplate;
    }
    source->list = list;
    source->sizes.assign(100, 50);
    list->SetDataSource(source);
  }
  static float Top(int i) { return 20 + 60.0f * i; }
  // The entries an independent reckoning puts in sight at the list's scroll position.
  std::vector<int> InSight(int count) const {
    std::vector<int> out;
    const float top = list->scrollPosition();
    for (int i = 0; i < count; ++i)
      if (Top(i) + 50 > top && Top(i) < top + 400) out.push_back(i);
    return out;
  }
  // The cells on show, checked against their place, by entry.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (TestCell* cell : content->GetComponentsInChildren<TestCell>()) {
      EXPECT_EQ(cell->entry, cell->dataIndex());
      const int i = cell->dataIndex();
      EXPECT_EQ(cell->rectTransform()->anchoredPosition(), Vector2(-5, -Top(i))) << "entry " << i;
      EXPECT_FLOAT_EQ(cell->rectTransform()->rect().width, 280);
      EXPECT_FLOAT_EQ(cell->rectTransform()->rect().height, 50);
      out.push_back(i);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* view = MakeRect("List", canvas->transform(), {300, 400});
  RectTransform* content = MakeRect("Content", view, {0, 10}, {}, {0, 1}, {1, 1});
  ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RecyclingListView* list = view->gameObject()->AddComponent<RecyclingListView>();
  Entries* source = GameObject::Create("Panel")->AddComponent<Entries>();
};

TEST_F(RecyclingListViewTest, ScrollingShowsTheEntriesInSightOnRecycledCells) {
  list->ReloadData();
  EXPECT_EQ(content->sizeDelta().y, 6040);
  EXPECT_EQ(list->scrollSize(), 5640);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(list->createdCellCount(), 7);
  engine.Frames(1);

  // Drag up by 100 (the first 25 of a drag only start it), then the wheel, down and back up.
  UIDriver::Drag({500, 300}, {500, 425}, 5);
  EXPECT_EQ(list->scrollPosition(), 100);
  EXPECT_EQ(Shown(), InSight(100));
  const float wheel[] = {-1, -3, -40, -200, 7, 33, 160};
  for (float steps : wheel) {
    SCOPED_TRACE(steps);
    UIDriver::Scroll("Canvas/List", {0, steps});
    engine.Frames(1);
    EXPECT_EQ(Shown(), InSight(100));
  }
  EXPECT_EQ(list->scrollPosition(), 0) << "back at the top";
  EXPECT_LE(list->createdCellCount(), 8) << "no more than a full view of each template";
  for (TestCell* cell : content->GetComponentsInChildren<TestCell>(true)) {
    if (cell->gameObject()->activeSelf()) continue;
    EXPECT_EQ(cell->dataIndex(), -1) << "put back for reuse";
  }
}

TEST_F(RecyclingListViewTest, CellsAreReusedOnlyForTheirOwnTemplate) {
  list->ReloadData();
  list->SetScrollPosition(Top(50));
  for (TestCell* cell : content->GetComponentsInChildren<TestCell>()) {
    SCOPED_TRACE(cell->dataIndex());
    EXPECT_EQ(cell->gameObject()->name(), "Cell " + std::to_string(cell->dataIndex()));
  }
  // One entry per step shifts the template of every place in the view, so a cell reused across
  // templates would show up as an odd cell on an even entry.
  const int before = source->requests;
  for (int step = 1; step <= 30; ++step) {
    list->SetScrollPosition(Top(50) + 60.0f * step);
    for (TestCell* cell : content->GetComponentsInChildren<TestCell>())
      EXPECT_EQ(cell->kind, cell->dataIndex() % 2) << cell->dataIndex();
  }
  EXPECT_EQ(source->requests - before, 30) << "one new entry in sight per step";
  EXPECT_LE(list->createdCellCount(), 8);
}

TEST_F(RecyclingListViewTest, ReloadKeepsTheScrollFactor) {
  const struct {
    int count;
    float factor, position;
    int firstShown;
  } cases[] = {
      {100, 0, 0, 0},
      {100, 1, 5640, 93},
      {100, 0.5f, 2820, 46},
      {40, 1, 2040, 33},   // 20 + 40 × 50 + 39 × 10 + 30 high
      {3, 1, 0, 0},        // shorter than the view: nothing to scroll
      {0, 1, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " at " << c.factor);
    source->sizes.assign(c.count, 50);
    list->ReloadData(c.factor);
    EXPECT_EQ(list->numberOfCells(), c.count);
    EXPECT_FLOAT_EQ(list->scrollPosition(), c.position);
    const std::vector<int> shown = Shown();
    EXPECT_EQ(shown, InSight(c.count));
    EXPECT_EQ(shown.empty() ? -1 : shown.front(), c.firstShown);
  }
  EXPECT_LE(list->createdCellCount(), 8) << "a reload reuses the cells it put back";
}

TEST_F(RecyclingListViewTest, JumpsToAnEntryAndThenCompletes) {
  list->ReloadData();
  const struct {
    int index;
    float scrollerOffset, cellOffset, position;
  } cases[] = {
      {50, 0, 0, Top(50)},
      {50, 0.5f, 0.5f, Top(50) + 25 - 200},  // centred
      {50, 1, 1, Top(50) + 50 - 400},        // its bottom at the view's bottom
      {1, 0.5f, 0.5f, 0},                    // as far as the top allows
      {99, 0, 0, 5640},                      // as far as the bottom allows
      {1000, 0, 0, 5640},                    // past the end: the last entry
      {-5, 0, 0, Top(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " " << c.scrollerOffset << " " << c.cellOffset);
    std::vector<int> shownAtCompletion;
    int completions = 0;
    list->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, [&] {
      ++completions;
      shownAtCompletion = Shown();
    });
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), c.position);
    EXPECT_EQ(shownAtCompletion, InSight(100)) << "the jump is done before it completes";
  }
  source->sizes.clear();
  list->ReloadData();
  bool completed = false;
  list->JumpToDataIndex(0, 0.5f, 0.5f, [&] { completed = true; });
  EXPECT_TRUE(completed) << "an empty list completes too";
}

TEST_F(RecyclingListViewTest, SizesComeFromTheDataSourcePerEntry) {
  // A chat: a spacer of 0 first, then bubbles of their own heights.
  source->sizes = {0, 120, 40, 300, 40};
  list->SetPadding({0, 0, 10, 10});
  list->ReloadData(1);
  // 10 + 0 + 10 + 120 + 10 + 40 + 10 + 300 + 10 + 40 + 10 = 560 high, 160 to scroll.
  EXPECT_EQ(content->sizeDelta().y, 560);
  EXPECT_FLOAT_EQ(list->scrollPosition(), 160);
  const float tops[] = {10, 20, 150, 200, 510};
  std::vector<int> shown;
  for (TestCell* cell : content->GetComponentsInChildren<TestCell>()) {
    const int i = cell->dataIndex();
    shown.push_back(i);
    EXPECT_EQ(cell->rectTransform()->anchoredPosition().y, -tops[i]);
    EXPECT_FLOAT_EQ(cell->rectTransform()->rect().height, source->sizes[i]);
  }
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4})) << "160 .. 560 in sight: the bubble at 20 .. 140 lies above";
}

TEST_F(RecyclingListViewTest, ADestroyedDataSourceLeavesAnEmptyList) {
  list->ReloadData();
  DestroyImmediate(source->gameObject());
  EXPECT_EQ(list->dataSource(), nullptr);
  list->ReloadData();
  EXPECT_EQ(list->numberOfCells(), 0);
  EXPECT_TRUE(Shown().empty());

  LogCapture log;
  GameObject* bare = MakeRect("Bare", canvas->transform(), {100, 100})->gameObject();
  bare->AddComponent<RecyclingListView>()->ReloadData();
  EXPECT_TRUE(log.Contains(LogType::Error, "has no ScrollRect"));
}

}  // namespace
}  // namespace Engine
