/*
 * Puts the component on a child of a world-space canvas and steps the player's camera through
 * several states. After each change, one frame must be enough for the canvas to hold the camera
 * expected for that state.
 */
#include "plimora/ui/StaffUI.h"

#include <gtest/gtest.h>

#include "plimora/core/Client.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class StaffUITest : public Testing::UISceneTest {};

TEST_F(StaffUITest, GivesTheBubbleCanvasTheCameraOfTheCurrentState) {
  Load("MiboTown");
  CameraController* rig = Client::Instance()->CameraController();
  ASSERT_NE(rig->_camera.get(), nullptr);
  // Both cameras must exist and differ for the cases below to tell them apart, so a first-person
  // one is made if the rig has none.
  if (!rig->_firstPersonCamera) {
    rig->_firstPersonCamera = Engine::GameObject::Create("FirstPerson", rig->transform())->AddComponent<Engine::Camera>();
  }
  // A known starting state that differs from the first case, so that case counts as a change.
  rig->ChangeCameraState(CameraController::CameraState::Quarter);

  Engine::GameObject* bubble = Engine::GameObject::Create("StaffBubble");
  UIBuild::Place(*bubble, {300, 100});
  auto* canvas = bubble->AddComponent<Engine::Canvas>();
  canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
  // The component sits below the canvas, which it has to find through its parents.
  Engine::GameObject* label = Engine::GameObject::Create("Label", bubble->transform());
  label->AddComponent<StaffUI>();
  engine.Frames(2);
  EXPECT_EQ(canvas->worldCamera(), nullptr) << "nothing changes while the state stays as it started";

  const struct {
    CameraController::CameraState state;
    Engine::Camera* expected;
  } cases[] = {{CameraController::CameraState::FirstPerson, rig->_firstPersonCamera.get()},
               {CameraController::CameraState::Back, rig->_camera.get()},
               {CameraController::CameraState::FirstPerson, rig->_firstPersonCamera.get()}};
  // Neighbouring cases differ in state, since Update acts only on a change; the third repeats the
  // first to show that switching back works too.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    rig->ChangeCameraState(c.state);
    engine.Frames(1);
    EXPECT_EQ(canvas->worldCamera(), c.expected);
  }
}

}  // namespace
}  // namespace Plimora::UI
