/*
 * Checks the camera's projections against coordinates worked out by hand, then its pixel rectangle
 * and the choice of the main camera. The fixture gives each test its own camera at the origin,
 * drawing to a 200 by 100 texture, so the numbers do not depend on the screen size except where a
 * test takes the texture away.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  TestEngine engine;
  Camera* camera = nullptr;

  void SetUp() override {
    camera = GameObject::Create("Eye")->AddComponent<Camera>();
    camera->SetTargetTexture(std::make_shared<RenderTexture>(200, 100, 24));
  }
};

// Hand-worked: a 90-degree vertical field of view sees as far up as ahead (tan 45 = 1), and the
// 2:1 target twice as far sideways.
TEST_F(CameraTest, PerspectiveMapsWorldToScreenAndBack) {
  camera->SetFieldOfView(90);
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  EXPECT_EQ(camera->pixelWidth(), 200);
  struct Case {
    Vector3 world, screen;
  };
  // At depth 10 the view reaches 10 up and 20 sideways, so x = 10 lies halfway to the right edge:
  // 100 + 100 * 10 / 20 = 150. The screen point's z is the distance ahead.
  const Case cases[] = {
      {{0, 0, 10}, {100, 50, 10}},   {{10, 0, 10}, {150, 50, 10}}, {{-20, 0, 10}, {0, 50, 10}},
      {{0, 10, 10}, {100, 100, 10}}, {{0, -2.5f, 5}, {100, 25, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world.ToString());
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(camera->WorldToViewportPoint(c.world), {c.screen.x / 200, c.screen.y / 100, c.screen.z});
    ExpectNear(camera->ViewportToWorldPoint({c.screen.x / 200, c.screen.y / 100, c.screen.z}), c.world);
  }

  const Ray centre = camera->ScreenPointToRay({100, 50, 0});
  ExpectNear(centre.origin, {0, 0, 0.3f});
  ExpectNear(centre.direction, {0, 0, 1});
  const Ray corner = camera->ViewportPointToRay({1, 1, 0});
  ExpectNear(corner.direction, Vector3(2, 1, 1).normalized());
  // Rays start on the near plane, 0.3 ahead, where the corner is 0.3 * 2 across and 0.3 up.
  ExpectNear(corner.origin, {0.6f, 0.3f, 0.3f});
}

TEST_F(CameraTest, PosedCameraSeesAlongItsForwardAxis) {
  camera->SetFieldOfView(90);
  camera->transform()->SetPosition({1, 2, 3});
  camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking down +x
  ExpectNear(camera->WorldToScreenPoint({11, 2, 3}), {100, 50, 10});
  // +z is the camera's left when it looks down +x.
  ExpectNear(camera->WorldToScreenPoint({11, 2, 13}), {50, 50, 10});
  // At 4 ahead the view reaches 8 sideways and 4 up; pixel (150, 100) is 4 to the right and 4 up,
  // and right is -z here: (1 + 4, 2 + 4, 3 - 4).
  ExpectNear(camera->ScreenToWorldPoint({150, 100, 4}), {5, 6, -1});
  ExpectNear(camera->ScreenPointToRay({100, 50, 0}).direction, {1, 0, 0});
  // Camera space looks down -z, so a point 10 ahead has z = -10.
  ExpectNear(camera->worldToCameraMatrix().MultiplyPoint3x4({11, 2, 3}), {0, 0, -10});
}

TEST_F(CameraTest, OrthographicMapsLinearlyAndRaysRunParallel) {
  camera->SetOrthographic(true);
  // The size is half the view's height, so the view reaches 5 up and 10 sideways; x = 5 lands at
  // 100 + 100 * 5 / 10 = 150.
  camera->SetOrthographicSize(5);
  ExpectNear(camera->WorldToScreenPoint({5, 2.5f, 3}), {150, 75, 3});
  ExpectNear(camera->WorldToScreenPoint({-10, -5, 50}), {0, 0, 50});
  ExpectNear(camera->ScreenToWorldPoint({150, 75, 3}), {5, 2.5f, 3});
  const Ray ray = camera->ScreenPointToRay({0, 100, 0});
  ExpectNear(ray.origin, {-10, 5, 0.3f});
  ExpectNear(ray.direction, {0, 0, 1});

  const Matrix4x4 p = camera->projectionMatrix();
  EXPECT_NEAR(p(0, 0), 0.1f, 1e-6f);
  EXPECT_NEAR(p(1, 1), 0.2f, 1e-6f);
  EXPECT_NEAR(p(2, 2), -2.0f / (1000 - 0.3f), 1e-6f);
}

TEST_F(CameraTest, ViewportRectAndScreenTargetSetThePixelRectangle) {
  camera->SetTargetTexture(nullptr);
  Screen::SetResolution(400, 300);
  camera->SetRect({0.5f, 0, 0.75f, 1});  // clamped to the right half
  EXPECT_EQ(camera->rect(), Rect(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(camera->pixelRect(), Rect(200, 0, 200, 300));
  EXPECT_FLOAT_EQ(camera->aspect(), 200.0f / 300.0f);
  camera->SetAspect(1);
  EXPECT_FLOAT_EQ(camera->aspect(), 1);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 7}), {300, 150, 7});
  // Viewport points count from the camera's own rectangle: (250 - 200) / 200 = 0.25 and 75 / 300 =
  // 0.25.
  ExpectNear(camera->ScreenToViewportPoint({250, 75, 1}), {0.25f, 0.25f, 1});
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* a = GameObject::Create("A");
  a->SetTag("MainCamera");
  auto* first = a->AddComponent<Camera>();
  GameObject* b = GameObject::Create("B");
  b->SetTag("MainCamera");
  auto* second = b->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  // The fixture's camera is counted too, but it has no tag and so is never the main one.
  EXPECT_EQ(Camera::allCamerasCount(), 3);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  b->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{camera});
}

}  // namespace
}  // namespace Engine
