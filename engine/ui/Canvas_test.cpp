/*
 * Tests how a canvas is placed, scaled and hit when it is shown through a camera, and how it
 * follows a change of the screen. The fixture supplies a running engine, an overlay canvas and a
 * camera; ThroughCamera switches the canvas over to that camera, and HitAt asks the raycaster what
 * lies at a screen point.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using UITestScene::MakeRect;

// Counts the clicks that arrive, to show that a tap gets through the whole event path and not just
// the raycast.
struct Clicks : Behaviour, IPointerClickHandler {
  int count = 0;
  void OnPointerClick(PointerEventData&) override { ++count; }
};

// A 1000 x 800 screen; a camera 10 units behind the origin looking along +z with a 60 degree view.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = GameObject::Create("Eye")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 0, -10});
  }
  // The object hit at a screen point, or null.
  static GameObject* HitAt(Vector2 point) {
    std::vector<RaycastResult> hits;
    UIRaycaster::RaycastAll(point, hits);
    // The first result is taken as the topmost one.
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }
  void ThroughCamera(float planeDistance) {
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(planeDistance);
  }

  // Must stay the first member: members are initialised in order of declaration, and making the
  // canvas needs the engine.
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  Camera* camera = nullptr;
};

TEST_F(CanvasTest, ThroughACameraTheCanvasFillsTheViewAtItsPlaneDistance) {
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({500, 400});
  // The scaler matches the width. On the screen that gives 1000 / 500 = 2 and a rect of 500 x 400;
  // on the 250 x 400 texture it gives 0.5 and a rect of 500 x 800. In perspective the visible
  // height is 2 * distance * tan(half the view angle), about 115.5 at 100 and 5.8 at 5.
  struct Case {
    const char* what;
    float distance;
    bool orthographic;
    Vector2 target;  // of the camera's render texture; zero: the screen
    Vector2 rect;
    float viewHeight;  // world units the canvas spans upright
  } cases[] = {
      {"perspective", 100, false, {}, {500, 400}, 2 * 100 * std::tan(30 * Mathf::Deg2Rad)},
      {"nearer", 5, false, {}, {500, 400}, 2 * 5 * std::tan(30 * Mathf::Deg2Rad)},
      {"orthographic", 100, true, {}, {500, 400}, 10},
      {"into a render texture", 100, false, {250, 400}, {500, 800}, 2 * 100 * std::tan(30 * Mathf::Deg2Rad)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera->SetOrthographic(c.orthographic);
    camera->SetTargetTexture(c.target.x > 0 ? std::make_shared<RenderTexture>(static_cast<int>(c.target.x),
                                                                             static_cast<int>(c.target.y), 0)
                                            : nullptr);
    ThroughCamera(c.distance);
    RectTransform* rt = canvas->rectTransform();
    EXPECT_EQ(rt->rect().size(), c.rect);
    // The camera stands at z = -10, so a plane distance of 100 puts the canvas at z = 90.
    EXPECT_NEAR(rt->position().z, c.distance - 10, 1e-3f);
    // The rect's height in canvas units times the world scale must equal the height the camera
    // sees at that distance.
    EXPECT_NEAR(rt->rect().height * rt->lossyScale().y, c.viewHeight, 1e-3f);
  }
  camera->SetTargetTexture(nullptr);
  // Turned by 90 degrees about y, the camera looks along +x, so the canvas belongs at 5 + 100 =
  // 105 on that axis.
  camera->transform()->SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 90, 0));
  engine.Frames(1);
  EXPECT_NEAR((canvas->transform()->position() - Vector3(105, 0, 0)).magnitude(), 0, 1e-3f) << "follows its camera";
  EXPECT_EQ(canvas->transform()->rotation(), camera->transform()->rotation());

  canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  // The middle of the 1000 x 800 screen, as an overlay has one world unit to a pixel.
  EXPECT_EQ(canvas->transform()->position(), Vector3(500, 400, 0)) << "an overlay again";
  EXPECT_EQ(canvas->transform()->rotation(), Quaternion::identity());
  EXPECT_EQ(canvas->planeDistance(), 100) << "kept for the next switch";
}

TEST_F(CanvasTest, PointerEventsReachACameraCanvasWhereItsCameraShowsThem) {
  // Its centre lies 200 right of and 150 above the middle (500, 400), so on the screen it covers
  // 650..750 by 500..600.
  auto* button = MakeRect("Button", canvas->transform(), {100, 100}, {200, 150})->gameObject();
  button->AddComponent<Image>();
  auto* clicks = button->AddComponent<Clicks>();
  ThroughCamera(100);
  // Filling the view, canvas units are pixels from the view's centre whatever the distance.
  EXPECT_EQ(HitAt({700, 550}), button);
  EXPECT_EQ(HitAt({745, 595}), button);
  // Ten pixels past the right edge at 750.
  EXPECT_EQ(HitAt({760, 550}), nullptr);
  EXPECT_EQ(HitAt({500, 400}), nullptr);

  // A camera turned away, and a view cut to the left half of the screen.
  camera->transform()->SetPositionAndRotation({3, 2, 1}, Quaternion::Euler(20, -70, 0));
  // The view is now 500 pixels wide with its centre at (250, 400), which moves the button to
  // 400..500 by 500..600.
  camera->SetRect({0, 0, 0.5f, 1});
  engine.Frames(1);
  // Where the button would be if the canvas had shrunk along with the view.
  EXPECT_EQ(HitAt({250 + 200 * 0.5f, 550}), nullptr) << "a canvas unit is still a pixel";
  EXPECT_EQ(HitAt({250 + 200, 400 + 150}), button);
  EXPECT_EQ(HitAt({750, 400}), nullptr) << "outside the camera's view";
  UIDriver::TapAt({450, 550});
  EXPECT_EQ(clicks->count, 1);

  // Without its camera the canvas is an overlay again.
  canvas->SetWorldCamera(nullptr);
  // Back on the full screen, the button is again centred at (500 + 200, 400 + 150).
  EXPECT_EQ(HitAt({700, 550}), button);
}

TEST_F(CanvasTest, ATurnOfTheScreenReLaysTheCanvasAtOnce) {
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({2340, 1080});
  scaler->SetMatchWidthOrHeight(1);
  // Stretched across the top edge with no extra width, so its width shows whether children are
  // laid out again too.
  auto* bar = MakeRect("Bar", canvas->transform(), {0, 100}, {}, {0, 1}, {1, 1});
  Screen::SetResolution(2340, 1080);
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(2340, 1080)) << "heard without waiting for a frame";
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  engine.Frames(1);
  // Asking for landscape on a screen that is wider than high must not swap its sides.
  EXPECT_EQ(Screen::width(), 2340) << "already landscape";
  Screen::SetOrientation(ScreenOrientation::Portrait);
  engine.Frames(1);
  EXPECT_EQ(Screen::width(), 1080);
  // The screen is now 1080 x 2340 and the height is matched: 2340 / 1080 is about 2.17.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2340.0f / 1080.0f);
  EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().height, 1080);
  // The width in canvas units is 1080 pixels divided by that scale, about 498.5.
  EXPECT_FLOAT_EQ(bar->rect().width, 1080 * 1080.0f / 2340.0f);
}

}  // namespace
}  // namespace Engine
