/*
 * Drives TouchCamera with simulated touches, frame by frame, and reads the result off the camera's
 * transform and orthographic size. The camera starts at the origin, so the distance from it is the
 * drift.
 */
#include "plimora/avatar/TouchCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Mathf.h"

namespace Plimora {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class TouchCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With the size of 5 set below, 800 pixels of height make one pixel 0.0125 world units.
    Engine::Screen::SetResolution(1000, 800);
    Engine::GameObject* object = Engine::GameObject::Create("MapCamera");
    camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    object->AddComponent<TouchCamera>();
    engine.Frames(1);
  }
  Vector3 Position() const { return camera->transform()->position(); }

  Engine::TestEngine engine;
  Engine::Camera* camera = nullptr;
};

TEST_F(TouchCameraTest, OneFingerPansSoTheSceneFollowsAndALiftedSecondFingerMovesNothing) {
  Engine::InputDriver::Drag(0, {500, 400}, {600, 400}, 4);
  engine.Frames(7);
  // 100 pixels at an orthographic size of 5 over 800 pixels of height.
  EXPECT_NEAR(Position().x, -100 * 5.0f / 800 * 2, 1e-4);
  EXPECT_NEAR(Position().y, 0, 1e-4);

  const Vector3 before = Position();
  Engine::InputDriver::BeginTouch(0, {300, 400});
  // Neither finger moves here, so any shift would come from the change between the two gestures
  // alone.
  Engine::InputDriver::BeginTouch(1, {700, 400});
  engine.Frames(1);
  Engine::InputDriver::EndTouch(1);
  engine.Frames(2);  // the lift, then the first frame of a new one-finger drag
  EXPECT_NEAR((Position() - before).magnitude(), 0, 1e-5);
  Engine::InputDriver::EndTouch(0);
  engine.Frames(2);
}

TEST_F(TouchCameraTest, TwoFingersTurningAQuarterAboutTheirMidpointRollAQuarterAndKeepTheZoom) {
  const Vector2 centre{500, 400};
  constexpr float kRadius = 150;
  // Thirty steps turn the fingers 3 degrees a frame. The roll comes from an arcsine, which can
  // tell at most 90 degrees either way, so a single large step would not test it.
  constexpr int kSteps = 30;
  Engine::InputDriver::BeginTouch(0, centre + Vector2(kRadius, 0));
  Engine::InputDriver::BeginTouch(1, centre - Vector2(kRadius, 0));
  engine.Frames(1);
  for (int i = 1; i <= kSteps; ++i) {
    const float angle = Engine::Mathf::PI / 2 * static_cast<float>(i) / kSteps;
    const Vector2 arm{kRadius * std::cos(angle), kRadius * std::sin(angle)};
    Engine::InputDriver::MoveTouch(0, centre + arm);
    Engine::InputDriver::MoveTouch(1, centre - arm);
    engine.Frames(1);
  }
  // The camera rolls against the fingers' turn, to -90 degrees; the angle compared here has no
  // sign.
  EXPECT_NEAR(Engine::Quaternion::Angle(Engine::Quaternion::identity(), camera->transform()->rotation()), 90, 0.5f);
  EXPECT_NEAR(camera->orthographicSize(), 5, 1e-3);
  EXPECT_NEAR(Position().magnitude(), 0, 1e-3) << "the midpoint stays under the fingers";

  // Spreading them to twice the distance halves the orthographic size.
  const Vector2 arm{0, kRadius};
  // The arm equals the last one of the loop, so only the distance changes: 300 to 600 pixels, and
  // 5 * 300 / 600 is 2.5.
  Engine::InputDriver::MoveTouch(0, centre + arm * 2);
  Engine::InputDriver::MoveTouch(1, centre - arm * 2);
  engine.Frames(1);
  EXPECT_NEAR(camera->orthographicSize(), 2.5f, 1e-3);
}

}  // namespace
}  // namespace Plimora
