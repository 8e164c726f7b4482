/*
 * Checks a fitter together with a vertical layout group: the content's height must follow the
 * wrapped height of its texts, both after a forced rebuild and after a resize picked up by the
 * next frame.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

using UITestScene::MakeRect;

// A chat log: a column that grows with its lines, each line as high as its wrapped text.
TEST(ContentSizeFitter, ColumnGrowsWithWrappedLines) {
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* view = MakeRect("View", canvas->transform(), {100, 300});
  // Anchored to both sides of the view, so its width is always the view's: 100 at first, 200
  // later.
  RectTransform* content = MakeRect("Content", view, {0, 0}, {}, {0, 1}, {1, 1});
  // With the pivot on the top edge, the content grows downwards.
  content->SetPivot({0.5f, 1});
  auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  column->SetChildForceExpandHeight(false);
  column->SetSpacing(4);
  content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto line = [&](const char* s) {
    auto* t = MakeRect("Line", content, {10, 10})->gameObject()->AddComponent<Text>();
    t->SetFontSize(10);
    t->SetText(s);
    return t;
  };
  Text* first = line("aaaaaaaa aaaaaaaa aaaa");  // 110 units: wraps once at 100
  Text* second = line("bb");
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  // Two lines of 10 units each.
  EXPECT_EQ(first->rectTransform()->rect().size(), Vector2(100, 20));
  // The first text takes 20 and the spacing 4; half of the second's height of 10 then leads to its
  // centre: 20 + 4 + 5 = 29 below the top.
  EXPECT_EQ(second->rectTransform()->anchoredPosition().y, -29);
  // 20 + 4 + 10.
  EXPECT_EQ(content->rect().height, 34);
  EXPECT_EQ(content->rect().width, 100) << "the width still follows the anchors";

  view->SetSizeDelta({200, 300});  // wider: no wrap any more
  engine.Frames(1);
  EXPECT_EQ(first->rectTransform()->rect().height, 10);
  // The 110 units now fit on one line of the 200 wide view, giving 10 + 4 + 10.
  EXPECT_EQ(content->rect().height, 24);
}

}  // namespace
}  // namespace Engine
