/*
 * Lays out a row of two children twice, once with a flexible child that takes up the spare width
 * and once without, when the alignment decides where the row stands.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using UITestScene::MakeRect;

TEST(HorizontalLayoutGroup, FlexibleChildTakesTheSpareWidthElseAlignmentPlacesTheRow) {
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* row = MakeRect("Row", canvas->transform(), {400, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetSpacing(10);
  // With force expand on, both children would count as flexible and share the surplus.
  group->SetChildForceExpandWidth(false);
  auto child = [&](const char* name, float width) {
    RectTransform* rt = MakeRect(name, row, {10, 10});
    rt->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(width);
    return rt;
  };
  RectTransform* a = child("A", 100);
  RectTransform* b = child("B", 50);
  auto* flexible = b->gameObject()->GetComponent<LayoutElement>();

  flexible->SetFlexibleWidth(1);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_EQ(a->anchoredPosition(), Vector2(50, -50));
  EXPECT_EQ(b->rect().size(), Vector2(290, 100)) << "50 + all of the 240 spare";
  // B starts after A and the spacing, at 110, and half its width of 290 puts its centre at 255.
  EXPECT_EQ(b->anchoredPosition(), Vector2(255, -50));

  flexible->SetFlexibleWidth(-1);
  group->SetChildAlignment(TextAnchor::MiddleRight);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_EQ(a->anchoredPosition(), Vector2(290, -50)) << "the row starts 240 in";
  // B's left edge is at 240 + 100 + 10 = 350, and its centre 25 further.
  EXPECT_EQ(b->anchoredPosition(), Vector2(375, -50));
  EXPECT_EQ(group->preferredWidth(), 160);
}

}  // namespace
}  // namespace Engine
