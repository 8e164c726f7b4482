/*
 * Opens a home decorating session and drives the edit joystick with simulated touches, checking
 * the camera rig's position. It then ends the edit and checks that camera mode, joystick and panel
 * are all switched off.
 */
#include "plimora/editing/DecorateEditPanelUI.h"

#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/editing/HomeDecorateTesting.h"

namespace Plimora {
namespace {

using Engine::Vector3;

class DecorateEditPanelUITest : public Testing::HomeDecorateTest {
 protected:
  CameraController* Rig() const { return Client::Instance()->CameraController(); }
  JoystickController* Joystick() const { return Panel()->CameraMover().JoystickController(); }
};

TEST_F(DecorateEditPanelUITest, WhileOpenTheEditJoystickMovesTheCameraAndClosingHandsTheCameraBack) {
  StartSession();
  SettleLoads();
  ASSERT_NE(Joystick(), nullptr);
  EXPECT_TRUE(Joystick()->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Rig()->IsEditingMode());

  Engine::Transform* rig = Rig()->transform();
  const Vector3 start = rig->position();
  // Taken before the push, as the direction against which the movement is measured.
  const Vector3 right = rig->right();
  const Engine::Vector2 centre = Engine::UIDriver::ScreenCenter(Joystick()->gameObject());
  Engine::InputDriver::BeginTouch(0, centre);
  Engine::InputDriver::MoveTouch(0, centre + Engine::Vector2(200, 0), 1);
  engine.Frames(30);
  const Vector3 moved = rig->position() - start;
  EXPECT_GT(Vector3::Dot(moved, right), 0.5f) << "a push to the right pans the camera to its right";
  // The pan must stay level, with no change in height.
  EXPECT_NEAR(moved.y, 0, 0.01f);
  Engine::InputDriver::EndTouch(0);
  engine.Frames(2);
  // Measured two frames after the finger lifts, so the release itself has been handled before the
  // rig is expected to stand still.
  const Vector3 released = rig->position();
  engine.Frames(10);
  EXPECT_LT((rig->position() - released).magnitude(), 0.01f) << "a released joystick moves nothing";

  // The edit is ended through the editor, not the panel, so this also covers the path from one to
  // the other.
  Editor()->EndFurnitureEdit();
  engine.Frames(1);
  EXPECT_FALSE(Rig()->IsEditingMode());
  EXPECT_FALSE(Joystick()->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
