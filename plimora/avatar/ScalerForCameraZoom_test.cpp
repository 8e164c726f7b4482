/*
 * Runs a scaler in fixed frames of 0.02 s, so its scale can be checked partway, at the end and
 * after an interruption.
 */
#include "plimora/avatar/ScalerForCameraZoom.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

constexpr double kFrame = 0.02;

class ScalerForCameraZoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig = Engine::GameObject::Create("Rig")->AddComponent<CameraController>();
    target = Engine::GameObject::Create("Sign");
    target->transform()->SetLocalScale({2, 2, 2});
    Engine::GameObject* holder = Engine::GameObject::Create("Scaler");
    // Awake captures the target's scale, so the holder stays inactive until the fields are set;
    // woken without a target, the scaler would keep an original scale of 1 instead of 2.
    holder->SetActive(false);
    scaler = holder->AddComponent<ScalerForCameraZoom>();
    scaler->_targetObj = target;
    scaler->_cameraController = rig;
    scaler->_lerpSpeed = 2;
    holder->SetActive(true);
  }
  float Scale() const { return target->transform()->localScale().x; }

  Engine::TestEngine engine{kFrame};
  CameraController* rig = nullptr;
  Engine::GameObject* target = nullptr;
  ScalerForCameraZoom* scaler = nullptr;
};

TEST_F(ScalerForCameraZoomTest, EasesToEachNewZoomInOneOverTheSpeedAndRestartsFromWhereItGot) {
  engine.Frames(1);
  EXPECT_FLOAT_EQ(Scale(), 2) << "the zoom of 1 keeps the original scale";
  rig->ZoomCamera(0.5f);
  // About 22 frames at speed 2 reach t = 0.88, so the scale has gone from 2 to about 1.12.
  engine.Frames(static_cast<int>(0.44 / kFrame));
  EXPECT_GT(Scale(), 1);
  EXPECT_LT(Scale(), 1.2f);
  engine.Frames(static_cast<int>(0.1 / kFrame));
  EXPECT_FLOAT_EQ(Scale(), 1) << "speed 2: half a second, ending exactly on the target";

  rig->ZoomCamera(3);  // to 1.5: scale 3
  // 12 frames give t = 0.48 and a scale of 1 + 2 * 0.48 = 1.96.
  engine.Frames(static_cast<int>(0.25 / kFrame));
  const float midway = Scale();
  EXPECT_NEAR(midway, 2, 0.1);
  rig->ZoomCamera(0.5f);  // to 0.75 while easing: from the scale reached towards 1.5
  engine.Frames(1);
  EXPECT_LT(Scale(), midway);
  EXPECT_GT(Scale(), 1.5f);
  engine.Frames(static_cast<int>(0.52 / kFrame));
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
}

}  // namespace
}  // namespace Plimora
