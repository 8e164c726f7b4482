/*
 * Checks the camera rig in a running player scene, partly by calling its methods directly and
 * partly by injecting touches and letting frames pass. The rows of a table share one rig, so each
 * row first brings it back to a known state and afterwards removes the interface areas it added.
 * The expected zooms start from 1 in the quarter view and 0.4 in the back view.
 */
#include "plimora/avatar/CameraController.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UITestScene.h"
#include "plimora/avatar/PlayerRigTesting.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

using State = CameraController::CameraState;

// Adds to the player rig fixture the interface rectangles that gestures are tested against. The
// canvas is made on first use and shared by the areas of one test.
class CameraControllerTest : public Testing::PlayerRigTest {
 protected:
  // An interface rectangle on a layer, covering [x0, x1] of the screen's width.
  Engine::GameObject* Area(float x0, float x1, int layer) {
    if (!canvas) canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "Areas", 3);
    // The rectangle is placed by its centre: Area(500, 900) is 400 wide around x = 700, and 400
    // high around y = 540.
    Engine::RectTransform* rect =
        UI::UIBuild::Child("Area", canvas->transform(), {x1 - x0, 400}, {(x0 + x1) / 2, 540}, {0, 0}, {0, 0});
    UI::UIBuild::Fill(*rect->gameObject(), Engine::Color::white());
    rect->gameObject()->SetLayer(layer);
    return rect->gameObject();
  }
  float MainCameraDistance() const { return rig->camera()->transform()->localPosition().magnitude(); }
  Engine::Canvas* canvas = nullptr;
};

TEST_F(CameraControllerTest, ZoomStepsCrossTheStateThresholds) {
  const struct {
    State from;
    float factor;
    State to;
    float zoom;
    std::optional<float> fieldOfView;
  } cases[] = {
      {State::Quarter, 0.35f, State::Back, 0.4f, 48.6f},      // strictly between 0.2 and 0.4
      {State::Quarter, 0.5f, State::Quarter, 0.5f, 25},       // above the back threshold
      {State::Quarter, 0.15f, State::Quarter, 0.15f, 25},     // past both in one step: stays, close in
      {State::Quarter, 3, State::Quarter, 2, 25},             // the upper bound
      {State::Back, 2.1f, State::Quarter, 1, 25},             // above 0.8; the quarter view resets the zoom
      {State::Back, 0.45f, State::FirstPerson, 0.18f, {}},    // below 0.2
      {State::Back, 1.5f, State::Back, 0.6f, 0.6f * 4.5f * 27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + " x" + std::to_string(c.factor));
    rig->ChangeCameraState(State::Quarter);
    if (c.from != State::Quarter) rig->ChangeCameraState(c.from);
    const float initial = MainCameraDistance();
    rig->ZoomCamera(c.factor);
    EXPECT_EQ(rig->CurrentCameraState(), c.to);
    EXPECT_NEAR(rig->curZoom(), c.zoom, 1e-4);
    if (c.fieldOfView) {
      EXPECT_NEAR(rig->camera()->fieldOfView(), *c.fieldOfView, 1e-3);
    }
    // In the quarter view zoom scales the camera's local distance; initial was taken at zoom 1, so
    // the product is the expected length.
    if (c.from == State::Quarter && c.to == State::Quarter) {
      EXPECT_NEAR(MainCameraDistance(), initial * c.zoom, 1e-3);
    }
  }
}

TEST_F(CameraControllerTest, SwitchStepsAndSavedStates) {
  rig->ChangeCameraState(State::Quarter);
  EXPECT_NEAR(rig->YAngle(), 135, 1e-3) << "no remembered angles";
  EXPECT_NEAR(rig->XAngle(), 0, 1e-3);

  // Nothing saved: the current state is re-applied and saved.
  rig->ChangeToSavedState();
  EXPECT_EQ(rig->CurrentCameraState(), State::Quarter);
  EXPECT_EQ(rig->SavedState(), State::Quarter);

  rig->SaveAndChangeState(State::None);  // a calendar opens
  // The shoulder view's round trip must leave the saved state alone: Quarter was saved just
  // before, and ChangeToSavedState still has to return to it afterwards.
  rig->EnterShoulderViewMode();
  rig->ExitShoulderViewMode();
  EXPECT_EQ(rig->CurrentCameraState(), State::None) << "the shoulder view gives back what was before, None too";
  rig->ChangeToSavedState();
  EXPECT_EQ(rig->CurrentCameraState(), State::Quarter);

  rig->EditCameraviewMode(CameraController::kRoadCategoryCode);
  EXPECT_EQ(rig->CurrentCameraState(), State::RoadEdit);
  EXPECT_FLOAT_EQ(rig->curZoom(), 3);
  EXPECT_NEAR(rig->XAngle(), 90, 1e-3);
  rig->EditCameraviewMode(2801);
  EXPECT_EQ(rig->CurrentCameraState(), State::Quarter);

  // A null mover still turns on the edit-mode bounds. The zoom goes from 1 to 0.1, held at 0.4,
  // then times 100, held at 2; the later 0.001 drops it to the floor again.
  rig->StartEditingMode(nullptr);
  for (float factor : {0.1f, 100.0f}) rig->ZoomCamera(factor);
  EXPECT_FLOAT_EQ(rig->curZoom(), 2);
  rig->ZoomCamera(0.001f);
  EXPECT_FLOAT_EQ(rig->curZoom(), 0.4f) << "edit mode keeps 0.4..2";
  rig->FinishEditingMode();
}

TEST_F(CameraControllerTest, TwoFingerGesturesAreClassifiedAgainstTheInterfaceLayers) {
  const struct {
    const char* name;
    std::optional<int> leftLayer, rightLayer;  // under the first and the second finger
    bool zooms;
  } cases[] = {{"nothing", {}, {}, true},    {"first on 5", 5, {}, false}, {"first on 21", 21, {}, false},
               {"second on 21", {}, 21, false}, {"second on 5", {}, 5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig->ChangeCameraState(State::Quarter);
    std::vector<Engine::GameObject*> areas;
    if (c.leftLayer) areas.push_back(Area(500, 900, *c.leftLayer));
    if (c.rightLayer) areas.push_back(Area(1020, 1420, *c.rightLayer));
    Engine::InputDriver::Pinch({960, 540}, 400, 200, 4);  // fingers closing: zoom out
    // The frames must outlast the gesture: the rig classifies again only after a frame with other
    // than two fingers, and the next row depends on that.
    engine.Frames(8);
    // Closing from 400 to 200 doubles the zoom from 1, so 1.5 separates a pinch that took effect
    // from one that was blocked.
    EXPECT_EQ(rig->curZoom() > 1.5f, c.zooms) << rig->curZoom();
    EXPECT_EQ(rig->CurrentCameraState(), State::Quarter);
    for (Engine::GameObject* area : areas) Engine::DestroyImmediate(area);
  }

  // A moving player has a finger on the stick: two fingers never zoom.
  rig->ChangeCameraState(State::Quarter);
  // The stick is pushed before the pinch so that the player is already moving when the second
  // finger counts.
  Stick(0, 1);
  engine.Frames(2);
  Engine::InputDriver::Pinch({960, 540}, 400, 200, 4);
  engine.Frames(8);
  EXPECT_FLOAT_EQ(rig->curZoom(), 1);
}

TEST_F(CameraControllerTest, OneFingerDragsRotateUnlessTheyBeginOnTheInterfaceOrInTheRoadView) {
  const struct {
    const char* name;
    bool beginOnInterface, roadView;
    float yawTurned;
  } cases[] = {{"free drag", false, false, 90}, {"begins on a button", true, false, 0}, {"road view", false, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rig->ChangeCameraState(State::Quarter);
    if (c.roadView) rig->EditCameraviewMode(CameraController::kRoadCategoryCode);
    // The area covers only the start at x = 600, not the end at 1560, so the row shows that the
    // landing point decides.
    Engine::GameObject* area = c.beginOnInterface ? Area(500, 700, 5) : nullptr;
    const float before = rig->YAngle();
    Engine::InputDriver::Drag(0, {600, 540}, {1560, 540}, 6);  // half the width: 90 degrees
    engine.Frames(10);
    EXPECT_NEAR(rig->YAngle() - before, c.yawTurned, 1e-2);
    if (area) Engine::DestroyImmediate(area);
    rig->EndRoadEditCameraView();
  }
}

TEST_F(CameraControllerTest, TheRigKeepsItsHeightDuringAJumpUnlessAskedToFollowIt) {
  const struct {
    bool followY;
    bool minigame;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.followY);
    // The previous row ends in mid-jump, so the next waits for the landing before it takes the
    // ground height.
    ASSERT_TRUE(engine.FramesUntil([&] { return !controller->IsJumping(); }, 200));
    engine.Frames(static_cast<int>(0.9 / kFrame));
    client->SetIsPlayingMinigame(c.minigame);  // keeps the follow flag from falling back
    rig->shouldUpdateYPositionWhileJumping = c.followY;
    const float ground = rig->transform()->position().y;
    Stick(0, 1);
    controller->Jump();
    engine.Frames(8);
    ASSERT_TRUE(controller->IsJumping());
    const Engine::Vector3 avatar = body->transform()->position();
    EXPECT_NEAR(rig->transform()->position().x, avatar.x, 1e-4);
    EXPECT_NEAR(rig->transform()->position().z, avatar.z, 1e-4);
    EXPECT_NEAR(rig->transform()->position().y, c.followY ? avatar.y : ground, 1e-4);
    // Without a clear rise the height check would pass in both rows whatever the flag did.
    EXPECT_GT(avatar.y, ground + 0.5f);
    Stick(0, 0);
  }
  client->SetIsPlayingMinigame(false);
  engine.Frames(1);
  EXPECT_FALSE(rig->shouldUpdateYPositionWhileJumping) << "falls back outside stores and minigames";
}

TEST_F(CameraControllerTest, TheScreenTextureIsThePictureOfTheCameraInUse) {
  // A culling mask of 0 draws no objects, so each camera's picture is its plain background colour
  // and one pixel tells which camera was read.
  auto target = [](Engine::Camera* camera, Engine::Color colour) {
    camera->SetTargetTexture(
        std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), 24));
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(colour);
    camera->SetCullingMask(0);
  };
  target(rig->camera(), Engine::Color(0, 0, 1, 1));
  target(rig->ShoulderViewCamera(), Engine::Color(1, 0, 0, 1));
  // A foreign target is made active beforehand, so that the test can see it given back after the
  // read.
  auto elsewhere = std::make_shared<Engine::RenderTexture>(4, 4, 0);
  Engine::RenderTexture::SetActive(elsewhere.get());

  rig->ChangeCameraState(State::Quarter);
  engine.Frames(1);
  std::shared_ptr<Engine::Texture2D> shot = rig->GetScreenTexture();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->format(), Engine::TextureFormat::RGB24);
  EXPECT_EQ(shot->width(), Engine::Screen::width());
  EXPECT_EQ(shot->height(), Engine::Screen::height());
  EXPECT_EQ(shot->mipmapCount(), 1);
  EXPECT_EQ(shot->GetPixel(3, 3), Engine::Color(0, 0, 1, 1));
  EXPECT_EQ(Engine::RenderTexture::active(), elsewhere.get()) << "the active target is given back";

  rig->EnterShoulderViewMode();
  engine.Frames(1);
  EXPECT_EQ(rig->GetScreenTexture()->GetPixel(3, 3), Engine::Color(1, 0, 0, 1));
  // Cleared while elsewhere still exists, because the active target was set from its raw pointer.
  Engine::RenderTexture::SetActive(nullptr);
}

}  // namespace
}  // namespace Plimora
