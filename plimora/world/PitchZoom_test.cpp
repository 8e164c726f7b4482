/*
 * Checks the map's scaling, dragging and pull back on an 800 by 400 map, whose reach is therefore
 * 100. The scaling and release cases set the map's state and call the methods directly. The drag
 * case feeds real touches through the input driver, because the handler takes its positions from
 * there. Frames are run wherever Start or the pull back has to make progress.
 */
#include "plimora/world/PitchZoom.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class PitchZoomTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Campus", [this] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
      Engine::GameObject* map = Engine::GameObject::Create("Map", canvas->transform());
      auto* rect = map->AddComponent<Engine::RectTransform>();
      rect->SetSizeDelta({800, 400});
      zoom = canvas->gameObject()->AddComponent<PitchZoom>();
      zoom->zoomTarget = rect;
    });
    // Lets Start run, without which the reach would still be 0.
    engine.Frames(1);
    map = zoom->zoomTarget.get();
  }
  float Scale() const { return map->localScale().x; }

  PitchZoom* zoom = nullptr;
  Engine::RectTransform* map = nullptr;
  // Left blank, as the handlers do not read it.
  Engine::PointerEventData pointer;
};

TEST_F(PitchZoomTest, TheBoundsAreTestedWithTheWholeIncrementAndAFifthOfItIsApplied) {
  EXPECT_FLOAT_EQ(zoom->MaxDistance(), 100) << "a quarter of the map's height";
  // In order: 1.5 is allowed and adds 0.1; 2.25 is too large and refused; 2.2 just fits and adds
  // 0.01; 0.65 is too small and refused; 0.7 just fits and takes off 0.02.
  const struct {
    float scale, increment, expected;
  } cases[] = {{1, 0.5f, 1.1f},      {2.15f, 0.1f, 2.15f}, {2.15f, 0.05f, 2.16f},
               {0.75f, -0.1f, 0.75f}, {0.8f, -0.1f, 0.78f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " + " << c.increment);
    map->SetLocalScale({c.scale, c.scale, c.scale});
    zoom->Zoom(c.increment);
    EXPECT_NEAR(Scale(), c.expected, 1e-5f);
    EXPECT_NEAR(map->localScale().z, c.expected, 1e-5f);
  }
  zoom->ZoomTargetInit();
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(map->anchoredPosition(), Engine::Vector2(0, 0));
}

TEST_F(PitchZoomTest, AMapLetGoBeyondItsReachIsPulledBackToFortyPercentNotToTheCentre) {
  map->SetAnchoredPosition({0, 101});  // just beyond 100 × scale 1
  zoom->OnPointerDown(pointer);
  zoom->OnPointerUp(pointer);
  // 40 is the goal at scale 1 and 10 the slack at which the pull stops.
  ASSERT_TRUE(engine.FramesUntil([&] { return map->anchoredPosition().y <= 40 + 10; }, 200));
  // More frames show that the map has settled and does not creep on to the centre.
  engine.Frames(5);
  EXPECT_GT(map->anchoredPosition().y, 40);
  EXPECT_LE(map->anchoredPosition().y, 50);
  EXPECT_NEAR(map->anchoredPosition().x, 0, 1e-4f);

  map->SetAnchoredPosition({99, 0});  // within reach: stays
  zoom->OnPointerUp(pointer);
  engine.Frames(5);
  EXPECT_EQ(map->anchoredPosition(), Engine::Vector2(99, 0));
}

TEST_F(PitchZoomTest, ATouchStopsThePullBack) {
  map->SetAnchoredPosition({300, 0});
  zoom->OnPointerUp(pointer);
  // One frame lets the pull begin, so that the touch has something to stop.
  engine.Frames(1);
  zoom->OnPointerDown(pointer);
  const Engine::Vector2 held = map->anchoredPosition();
  engine.Frames(5);
  EXPECT_EQ(map->anchoredPosition(), held);
  // Shows that the map had moved before the touch; otherwise standing still would prove nothing.
  EXPECT_LT(held.x, 300);
}

TEST_F(PitchZoomTest, OneFingerMovesTheMapAndTwoFingersSpreadingZoomIn) {
  Engine::InputDriver::BeginTouch(0, {500, 500});
  engine.Frames(1);
  Engine::InputDriver::MoveTouch(0, {530, 480});
  engine.Frames(1);
  // The finger went 30 right and 20 down, and the map follows by the same amount.
  zoom->OnDrag(pointer);
  EXPECT_EQ(map->anchoredPosition(), Engine::Vector2(30, -20));

  Engine::InputDriver::BeginTouch(1, {700, 500});
  engine.Frames(1);
  // The first finger rests at (530, 480), so the whole change in distance comes from the second.
  Engine::InputDriver::MoveTouch(1, {750, 500});
  engine.Frames(1);
  zoom->OnDrag(pointer);
  // About 220.9 - 171.2 = 49.7, an increment of 0.497, which brings the scale to about 1.099.
  const float spread =
      Engine::Vector2::Distance({530, 480}, {750, 500}) - Engine::Vector2::Distance({530, 480}, {700, 500});
  EXPECT_NEAR(Scale(), 1 + spread * 0.01f * 0.2f, 1e-5f);
  // Lifted so that no finger stays down after the test.
  Engine::InputDriver::EndTouch(0);
  Engine::InputDriver::EndTouch(1);
}

}  // namespace
}  // namespace Plimora
