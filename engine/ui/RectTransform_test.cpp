/*
 * Checks placement by comparing world rects on a 1000x800 canvas with values worked out by hand.
 * The cases go from a single rect's anchors, offsets and insets to children following a resized
 * parent, re-parenting and instantiating. The last test covers the count of dependent children,
 * reading positions through the plain Transform so that a read cannot repair what the resize
 * missed.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using UITestScene::MakeCanvas;
using UITestScene::MakeRect;

class RectTransformTest : public ::testing::Test {
 protected:
  // Members are initialised in this order: the engine comes before the canvas made in it, and root
  // is read from that canvas.
  TestEngine engine;
  Canvas* canvas = MakeCanvas(1000, 800);
  RectTransform* root = canvas->rectTransform();
};

Rect WorldRect(const RectTransform* rt) {
  std::array<Vector3, 4> c;
  rt->GetWorldCorners(c);
  // Corners 0 and 2 are the lower left and upper right, which describe the whole rect as long as
  // it is not turned.
  return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInPixels) {
  EXPECT_EQ(root->rect(), Rect(-500, -400, 1000, 800));
  EXPECT_EQ(WorldRect(root), Rect(0, 0, 1000, 800));
  canvas->SetScaleFactor(2);
  // At scale 2 the canvas is 1000 / 2 by 800 / 2 units, while its world corners stay in pixels.
  EXPECT_EQ(root->rect().size(), Vector2(500, 400));
  EXPECT_EQ(WorldRect(root), Rect(0, 0, 1000, 800)) << "still the whole screen";
}

TEST_F(RectTransformTest, PlacementFromAnchorsPivotAndOffsets) {
  // Centred: the reference (500, 400) plus (10, 20) puts the pivot at (510, 420), and half the
  // size off gives (410, 370). Top left: (0, 800) plus (10, -20) is the upper left corner, so the
  // lower edge is 780 - 100 = 680.
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect world;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20}, {410, 370, 200, 100}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}, {10, 680, 200, 100}},
      {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 960, 780}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 5}, {0, 5, 1000, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = MakeRect(c.name, root, {});
    rt->SetPivot(c.pivot);
    rt->SetPlacement(c.anchorMin, c.anchorMax, c.sizeDelta, c.anchored);
    EXPECT_EQ(WorldRect(rt), c.world);
    EXPECT_EQ(rt->anchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsets) {
  RectTransform* rt = MakeRect("R", root, {}, {}, {0, 0}, {1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // 1000 - 10 - 30 = 960 wide and 800 - 20 - 40 = 740 high.
  EXPECT_EQ(WorldRect(rt), Rect(10, 20, 960, 740));
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));

  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
  // The top edge sits 15 below 800.
  EXPECT_EQ(WorldRect(rt).yMax(), 785);
  EXPECT_EQ(WorldRect(rt).height, 50);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 100);
  // x is 1000 - 5 - 100 = 895; the vertical placement from the Top call is untouched, so y is 785
  // - 50 = 735.
  EXPECT_EQ(WorldRect(rt), Rect(895, 735, 100, 50));

  RectTransform* stretched = MakeRect("S", root, {}, {}, {0.25f, 0}, {0.75f, 1});
  stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_EQ(stretched->rect().width, 300);
  // The anchors span 500 of the 1000, so 300 - 500 = -200.
  EXPECT_EQ(stretched->sizeDelta().x, -200);
}

TEST_F(RectTransformTest, ChildrenKeepAnchoredValuesWhenTheParentResizes) {
  RectTransform* panel = MakeRect("Panel", root, {400, 300});
  RectTransform* corner = MakeRect("Corner", panel, {50, 50}, {10, -10}, {0, 1}, {0, 1});
  corner->SetPivot({0, 1});
  RectTransform* fill = MakeRect("Fill", panel, {-20, -20}, {}, {0, 0}, {1, 1});
  RectTransform* grandchild = MakeRect("Dot", fill, {10, 10}, {}, {1, 1}, {1, 1});
  // The panel now spans 200 to 800 by 150 to 650. The corner's upper left is (200, 650) plus (10,
  // -10), and the fill ends at (790, 640), where the dot is centred. The dot moves only if the
  // change passes down through the stretched fill.
  panel->SetSizeDelta({600, 500});
  EXPECT_EQ(WorldRect(corner), Rect(210, 590, 50, 50));
  EXPECT_EQ(WorldRect(fill), Rect(210, 160, 580, 480));
  EXPECT_EQ(WorldRect(grandchild), Rect(785, 635, 10, 10)) << "follows its stretched parent's corner";
  EXPECT_EQ(corner->anchoredPosition(), Vector2(10, -10));
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredOrWorldPosition) {
  RectTransform* a = MakeRect("A", root, {200, 200}, {-200, 0});
  RectTransform* b = MakeRect("B", root, {400, 400}, {200, 0});
  RectTransform* item = MakeRect("Item", a, {20, 20}, {5, 5}, {0, 0}, {0, 0});
  const Rect before = WorldRect(item);

  item->SetParent(b, /*worldPositionStays=*/true);
  EXPECT_EQ(WorldRect(item), before);
  // The item's pivot is at (205, 305) in the world and B's lower left corner at (500, 200), hence
  // (-295, 105).
  EXPECT_EQ(item->anchoredPosition(), Vector2(-295, 105)) << "re-derived against the new parent";

  item->SetParent(a, /*worldPositionStays=*/false);
  // Going back to A without keeping the world position left (-295, 105) in place, so the starting
  // value is set again.
  item->SetAnchoredPosition({5, 5});
  item->SetParent(b, false);
  EXPECT_EQ(item->anchoredPosition(), Vector2(5, 5));
  // B's corner (500, 200) plus (5, 5), less half of the 20x20 size.
  EXPECT_EQ(WorldRect(item), Rect(495, 195, 20, 20));
}

TEST_F(RectTransformTest, InstantiatedTemplateTakesItsPlaceUnderANewParent) {
  GameObject* tmpl = GameObject::Create("Toast");
  auto* rt = tmpl->AddComponent<RectTransform>();
  // With no parent the reference point is zero here, so the copy's stored local position is wrong
  // under the canvas until it is synced.
  rt->SetPlacement({0.5f, 1}, {0.5f, 1}, {300, 80}, {0, -48});
  GameObject* copy = Instantiate(tmpl, root, false);
  auto* crt = static_cast<RectTransform*>(copy->transform());
  EXPECT_EQ(crt->anchoredPosition(), Vector2(0, -48));
  // The pivot is at (500, 800 - 48 = 752); taking off half of 300x80 gives (350, 712).
  EXPECT_EQ(WorldRect(crt), Rect(350, 712, 300, 80));
}

// A log's content grows from its top: children anchored at its pivot stay put without being visited,
// while every other child follows the new size, however it came under the content.
TEST_F(RectTransformTest, AResizedParentMovesEveryChildAnchoredAwayFromItsPivot) {
  enum class Way { Created, Moved, Instantiated, AnchorsChanged, ParentPivotChanged };
  const struct Case {
    const char* name;
    Way way;
    float bottomAfter;  // the content's lower edge, where the child sits, once it is 300 high
  } cases[] = {
      {"made under the content", Way::Created, 100},
      {"moved under it", Way::Moved, 100},
      {"instantiated into it", Way::Instantiated, 100},
      {"anchored at the bottom once there", Way::AnchorsChanged, 100},
      {"the content's pivot moved to its bottom", Way::ParentPivotChanged, 400},
  };
  GameObject* model = GameObject::Create("Model");
  model->AddComponent<RectTransform>()->SetPlacement({0.5f, 0}, {0.5f, 0}, {10, 10}, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* content = MakeRect("Content", root, {400, 100}, {}, {0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot point stays at (500, 400), so the content hangs from y 400 and at 300 high ends at
    // 100.
    content->SetPivot({0.5f, 1});
    RectTransform* top = MakeRect("Top", content, {10, 10}, {}, {0.5f, 1}, {0.5f, 1});
    // This resize turns the count from -1 into 0, so a child that arrives later is moved only if
    // it joins the count itself.
    content->SetSizeDelta({400, 110});  // the content has looked at its children once
    RectTransform* child = nullptr;
    switch (c.way) {
      case Way::Created:
        child = MakeRect("Child", content, {10, 10}, {}, {0.5f, 0}, {0.5f, 0});
        break;
      case Way::Moved:
        child = MakeRect("Child", root, {10, 10}, {}, {0.5f, 0}, {0.5f, 0});
        child->SetParent(content, false);
        break;
      case Way::Instantiated:
        child = RectTransform::Of(Instantiate(model, content, false)->transform());
        break;
      case Way::AnchorsChanged:
        child = MakeRect("Child", content, {10, 10}, {}, {0.5f, 1}, {0.5f, 1});
        child->SetSizeDelta({20, 20});  // counted while it sits at the pivot
        child->SetPlacement({0.5f, 0}, {0.5f, 0}, {10, 10}, {});
        break;
      case Way::ParentPivotChanged:
        child = MakeRect("Child", content, {10, 10}, {}, {0.5f, 0}, {0.5f, 0});
        // The child is counted by now and Top is not; the new pivot swaps those roles, so a count
        // kept from before would be wrong.
        content->SetSizeDelta({400, 120});
        content->SetPivot({0.5f, 0});
        break;
    }
    ASSERT_NE(child, nullptr);
    content->SetSizeDelta({400, 300});
    // Read through the plain Transform, which does not bring a stale rect up to date.
    EXPECT_EQ(child->position(), Vector3(500, c.bottomAfter, 0));
    // Top sits on the upper edge in each case: 100 + 300 = 400 when the content hangs from its
    // pivot, 400 + 300 = 700 when it grows upward.
    EXPECT_EQ(top->position().y, c.bottomAfter + 300);
    EXPECT_EQ(child->anchoredPosition(), Vector2(0, 0));
    DestroyImmediate(content->gameObject());
  }
}

}  // namespace
}  // namespace Engine
