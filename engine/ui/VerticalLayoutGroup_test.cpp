/*
 * Lays out children in a 300 x 500 box and checks their placement, how they share the height and
 * which of them count. Each test sets up the group, adds children and forces a rebuild, so that
 * the results can be read at once. Expected y values are negative, running down from the box's top
 * edge to a child's centre.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using UITestScene::MakeRect;

class VerticalLayoutGroupTest : public ::testing::Test {
 protected:
  RectTransform* Child(const char* name, float preferredHeight, float minHeight = -1) {
    // The starting height of 10 matches none of the heights expected below; the width of 100
    // matters only where the group leaves widths alone.
    RectTransform* rt = MakeRect(name, box, {100, 10});
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredHeight(preferredHeight);
    e->SetMinHeight(minHeight);
    return rt;
  }

  // Members are initialised in the order declared, and each line needs those before it: the engine
  // must exist before the canvas, and the box before its group.
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* box = MakeRect("Box", canvas->transform(), {300, 500});
  VerticalLayoutGroup* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
};

TEST_F(VerticalLayoutGroupTest, PositionsBySettings) {
  // Left, right, top, bottom: the inner area is 270 wide and 430 high.
  group->SetPadding({10, 20, 30, 40});
  group->SetSpacing(5);
  RectTransform* a = Child("A", 100);
  RectTransform* b = Child("B", 50);
  // In the first row, A's centre is at x = 10 + 270 / 2 = 145 and y = -(30 + 50) = -80; B's is at
  // y = -(30 + 100 + 5 + 25) = -160.
  struct Case {
    const char* name;
    TextAnchor alignment;
    bool expandHeight, controlWidth;
    Vector2 posA, sizeA, posB, sizeB;
  } cases[] = {
      {"upper left", TextAnchor::UpperLeft, false, true, {145, -80}, {270, 100}, {145, -160}, {270, 50}},
      // 500 - (70 padding + 155 content) = 275 spare, half of it above.
      {"middle centre", TextAnchor::MiddleCenter, false, true, {145, -217.5f}, {270, 100}, {145, -297.5f}, {270, 50}},
      // The 275 spare shared evenly: 237.5 and 187.5.
      {"expanded", TextAnchor::UpperLeft, true, true, {145, -148.75f}, {270, 237.5f}, {145, -366.25f}, {270, 187.5f}},
      // Own width 100 kept, centred in the 270 inner width.
      {"own width", TextAnchor::UpperCenter, false, false, {145, -80}, {100, 100}, {145, -160}, {100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group->SetChildAlignment(c.alignment);
    group->SetChildForceExpandHeight(c.expandHeight);
    group->SetChildControlWidth(c.controlWidth);
    // The rows share the same children, and earlier ones stretched them to 270, so the width of
    // 100 has to be put back.
    if (!c.controlWidth) a->SetSizeDelta({100, a->sizeDelta().y}), b->SetSizeDelta({100, b->sizeDelta().y});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_EQ(a->anchoredPosition(), c.posA);
    EXPECT_EQ(a->rect().size(), c.sizeA);
    EXPECT_EQ(b->anchoredPosition(), c.posB);
    EXPECT_EQ(b->rect().size(), c.sizeB);
    // MakeRect anchored the child at the centre; the layout has moved its anchor to the top left
    // corner, from which the positions above are measured.
    EXPECT_EQ(a->anchorMin(), Vector2(0, 1));
  }
}

TEST_F(VerticalLayoutGroupTest, ShrinksFromPreferredTowardsMin) {
  group->SetChildForceExpandHeight(false);
  box->SetSizeDelta({300, 120});
  RectTransform* a = Child("A", 100, 20);
  RectTransform* b = Child("B", 100, 20);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  // min 40 in all, preferred 200: 120 is half way, so each child gets 60.
  EXPECT_EQ(a->rect().height, 60);
  // B starts 60 down and its centre lies 30 lower.
  EXPECT_EQ(b->anchoredPosition().y, -90);
  // The group reports the sums of its children's heights, whatever height the box has.
  EXPECT_EQ(group->minHeight(), 40);
  EXPECT_EQ(group->preferredHeight(), 200);
}

TEST_F(VerticalLayoutGroupTest, SkipsInactiveAndIgnoringChildren) {
  group->SetChildForceExpandHeight(false);
  RectTransform* a = Child("A", 30);
  RectTransform* off = Child("Off", 30);
  RectTransform* free = Child("Free", 30);
  RectTransform* b = Child("B", 30);
  off->gameObject()->SetActive(false);
  free->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  // A position the column would not give, so finding it unchanged shows that the group left this
  // child alone.
  free->SetAnchoredPosition({7, 7});
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_EQ(a->anchoredPosition().y, -15);
  // B follows A directly: 30 + 15 = 45. One more counted child between them would make it 75.
  EXPECT_EQ(b->anchoredPosition().y, -45);
  EXPECT_EQ(free->anchoredPosition(), Vector2(7, 7));
  EXPECT_EQ(group->preferredHeight(), 60);
}

}  // namespace
}  // namespace Engine
