#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using UITestScene::MakeRect;

// A 200 x 300 view over a 900 high content, its top at the view's top: 600 hidden below.
class ScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view->gameObject()->AddComponent<Image>();
    content->SetPivot({0.5f, 1});
    scroll->SetContent(content);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
  }
  float ContentY() const { return content->anchoredPosition().y; }

  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* view = MakeRect("Scroll", canvas->transform(), {200, 300});
  RectTransform* content = MakeRect("Content", view, {0, 900}, {}, {0, 1}, {1, 1});
  ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
  std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionZeroIsTheBottom) {
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0) << "no wider than the view";
  const float positions[] = {0, 0.5f, 0.25f, 1};
  for (float p : positions) {
    SCOPED_TRACE(p);
    scroll->SetVerticalNormalizedPosition(p);
    EXPECT_FLOAT_EQ(ContentY(), (1 - p) * 600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), p);
  }
}

TEST_F(ScrollRectTest, ValueChangedOncePerFrameThatMoved) {
  engine.Frames(1);
  EXPECT_TRUE(changes.empty()) << "the first frame only records";
  scroll->SetVerticalNormalizedPosition(0);
  scroll->SetVerticalNormalizedPosition(0.5f);
  engine.Frames(2);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_FLOAT_EQ(changes[0].y, 0.5f);
}

TEST_F(ScrollRectTest, DragMovesTheContentOnTheAxesSwitchedOn) {
  scroll->SetHorizontal(false);
  engine.Frames(1);
  // Four moves of 25: the drag starts after the first (past the 10 pixel threshold), so 75 count.
  UIDriver::Drag({500, 400}, {560, 500}, 4);
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 75));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 525.0f / 600);
  UIDriver::Drag({500, 400}, {500, 0}, 4);
  EXPECT_EQ(ContentY(), 0) << "clamped at the top";
  scroll->SetVertical(false);
  UIDriver::Drag({500, 400}, {500, 600}, 4);
  EXPECT_EQ(ContentY(), 0) << "scrolling switched off";
}

TEST_F(ScrollRectTest, ElasticSpringsBackAndInertiaGlides) {
  scroll->SetMovementType(ScrollRect::MovementType::Elastic);
  engine.Frames(1);
  UIDriver::Drag({500, 400}, {500, 300}, 4);
  EXPECT_LT(ContentY(), 0) << "pulled past the top";
  EXPECT_GT(ContentY(), -75) << "but less than the finger moved";
  engine.Frames(60);
  EXPECT_NEAR(ContentY(), 0, 0.5f);

  scroll->SetInertia(true);
  UIDriver::Drag({500, 200}, {500, 400}, 4);
  const float released = ContentY();
  engine.Frames(10);
  EXPECT_GT(ContentY(), released) << "keeps going after the finger lifted";
  const float later = ContentY();
  engine.Frames(600);
  EXPECT_GT(ContentY(), later);
  EXPECT_EQ(scroll->velocity(), Vector2::zero()) << "and comes to rest";
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
  scroll->SetScrollSensitivity(50);
  UIDriver::Scroll("Canvas/Scroll", {0, -2});
  EXPECT_EQ(ContentY(), 100);
  UIDriver::Scroll("Canvas/Scroll", {0, 10});
  EXPECT_EQ(ContentY(), 0);
}

TEST_F(ScrollRectTest, ScrollbarFollowsAndDrives) {
  RectTransform* track = MakeRect("Bar", canvas->transform(), {20, 300}, {200, 0});
  RectTransform* handle = MakeRect("Handle", track, {0, 0}, {}, {0, 0}, {1, 1});
  auto* bar = track->gameObject()->AddComponent<Scrollbar>();
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  bar->SetHandleRect(handle);
  scroll->SetVerticalScrollbar(bar);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(bar->size(), 300.0f / 900);
  EXPECT_EQ(bar->value(), 1);
  bar->SetValue(0.25f);
  EXPECT_FLOAT_EQ(ContentY(), 450);
  scroll->SetVerticalNormalizedPosition(0);
  engine.Frames(1);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(handle->anchorMin().y, 0);
}

}  // namespace
}  // namespace Engine
