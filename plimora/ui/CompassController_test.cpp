/*
 * Checks the needle's angle and visibility against the camera's angle and the player's state,
 * running one frame after each change because the compass only reacts in its Update. One test
 * walks through the states in order, each building on the last.
 */
#include "plimora/ui/CompassController.h"

#include <gtest/gtest.h>

#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class CompassControllerTest : public Testing::UISceneTest {
 protected:
  // Only the needle is kept, as the compass finds it by position: it must be the first child of
  // the object that carries the controller.
  void SetUp() override {
    UISceneTest::SetUp();
    Load("MiboTown");
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    Engine::RectTransform* compass = UIBuild::Child("Compass", canvas->transform(), {100, 100});
    needle = UIBuild::Child("Needle", compass, {20, 90});
    compass->gameObject()->AddComponent<CompassController>();
  }
  // The camera takes its rotation from a transform, so a bare object is made just to carry the
  // angle.
  void TurnCamera(float yAngle) {
    Engine::GameObject* pose = Engine::GameObject::Create("Pose");
    pose->transform()->SetEulerAngles({0, yAngle, 0});
    Client::Instance()->CameraController()->SetRotation(*pose->transform());
  }
  Engine::RectTransform* needle = nullptr;
};

TEST_F(CompassControllerTest, NeedleFollowsTheCameraAngleAndHidesInsideAStore) {
  engine.Frames(1);  // no client root yet: nothing moves
  EXPECT_NEAR(needle->eulerAngles().z, 0, 1e-3);
  TurnCamera(30);
  engine.Frames(1);
  EXPECT_NEAR(needle->eulerAngles().z, 210, 1e-2);  // 30 - 180, read back in 0..360
  EXPECT_TRUE(needle->gameObject()->activeSelf());

  Player* player = Client::Instance()->Player();
  player->OnEnterStore();  // the store's camera state turns the rig too
  engine.Frames(1);
  EXPECT_FALSE(needle->gameObject()->activeSelf());
  // Entering the store turned the camera too, so the angle is read here rather than assumed to be
  // still 210.
  const float held = needle->eulerAngles().z;
  player->OnExitStore();
  player->SetEnabled(false);
  // If the needle still followed the camera, 90 would put it at 90 - 180 = -90, read back as 270.
  TurnCamera(90);
  engine.Frames(1);
  EXPECT_TRUE(needle->gameObject()->activeSelf());
  EXPECT_NEAR(needle->eulerAngles().z, held, 1e-2) << "holds while the player is switched off";
}

}  // namespace
}  // namespace Plimora::UI
