/*
 * Drives the controls inside a running edit session of a fresh home: where they sit on the canvas,
 * which look they show and what their buttons do to a sofa. The fixture starts the session and
 * lets the loads settle before it takes the controller from the panel. Tests that select a piece
 * run a frame before they read the controls, since position and button state are brought up to
 * date by the frame.
 */
#include "plimora/editing/HomeEditPropsController.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "plimora/editing/HomeDecorateTesting.h"

namespace Plimora {
namespace {

using Engine::Vector3;

class HomeEditPropsControllerTest : public Testing::HomeDecorateTest {
 protected:
  void SetUp() override {
    HomeDecorateTest::SetUp();
    StartSession();
    SettleLoads();
    controls = Panel()->ControllerUI();
    ASSERT_NE(controls, nullptr);
  }
  // A sofa created where the camera looks and let go there.
  EditableObject* PlaceInView() {
    // The spot comes from a ray through the view onto the floor layer, so the sofa is sure to lie
    // on screen, where its projected centre can be compared with the controls.
    Engine::Camera* camera = Client::Instance()->CameraController()->camera();
    Engine::RaycastHit hit;
    const Engine::Ray ray = camera->ViewportPointToRay({0.4f, 0.4f, 0});
    EXPECT_TRUE(Engine::Physics::Raycast(ray, hit, 1000, Engine::LayerMask::GetMask(EditableObject::kFloorLayer)));
    EditableObject* piece = Editor()->CreateFurniture(Item("MinimalSofa"), hit.point);
    piece->CompleteFirstMove();
    return piece;
  }
  // A part that is absent counts as not shown, so only an expectation of true proves that the part
  // exists.
  static bool Shown(Engine::Component* part) { return part && part->gameObject()->activeSelf(); }

  HomeEditPropsController* controls = nullptr;
};

TEST_F(HomeEditPropsControllerTest, TheControllerFollowsTheSelectionOnTheCanvasAndHidesWithoutOne) {
  EditableObject* piece = PlaceInView();
  Editor()->SelectFurniture(piece);
  engine.Frames(1);
  ASSERT_TRUE(controls->gameObject()->activeSelf());
  Engine::Camera* camera = Client::Instance()->CameraController()->camera();
  const Vector3 viewport = camera->WorldToViewportPoint(piece->centerPos());
  const Engine::Canvas* canvas = controls->GetComponentInParent<Engine::Canvas>();
  const Engine::Rect area = Engine::RectTransform::Of(canvas->transform())->rect();
  const Engine::Vector2 at = Engine::RectTransform::Of(controls->transform())->anchoredPosition();
  // Viewport coordinates run from 0 to 1 starting at a corner, while the anchored position counts
  // from the middle of the canvas, so half the size is taken off: at 0.4 on a canvas 1000 wide,
  // 400 - 500 gives -100.
  EXPECT_NEAR(at.x, viewport.x * area.width - area.width / 2, 0.5f);
  EXPECT_NEAR(at.y, viewport.y * area.height - area.height / 2, 0.5f);
  // The editors compare the handle's place with the finger: it must be where the handle is drawn.
  const Vector3 handle = controls->MoveButtonScreenPosition();
  const Engine::Vector2 drawn = Engine::UIDriver::ScreenCenter(controls->MoveButton()->gameObject());
  EXPECT_NEAR(handle.x, drawn.x, 1);
  EXPECT_NEAR(handle.y, drawn.y, 1);

  Editor()->ResetEditor();
  engine.Frames(1);
  EXPECT_FALSE(controls->gameObject()->activeSelf());
  // The same x as before shows that losing the target hides the controller without moving it.
  const Engine::Vector2 kept = Engine::RectTransform::Of(controls->transform())->anchoredPosition();
  EXPECT_EQ(kept.x, at.x) << "without a target the controller stays where it was";
}

TEST_F(HomeEditPropsControllerTest, TheCalendarLookShowsOnlyItsRotateControlAndWaitsForTheControllerToHide) {
  struct Step {
    const char* what;
    void (*show)(HomeEditPropsController*);
    bool calendar;
  };
  // The steps share one controller and depend on their order. The second asks for the calendar
  // look while the normal one is showing and must change nothing; the third hides the controller
  // first, so the calendar look takes hold; the last returns to normal without hiding, because
  // Activate sets its look unconditionally.
  const Step steps[] = {
      {"normal", [](HomeEditPropsController* c) { c->Activate(); }, false},
      {"calendar while shown", [](HomeEditPropsController* c) { c->ActivateCalendarEdit(); }, false},
      {"hidden, then calendar",
       [](HomeEditPropsController* c) {
         c->Deactivate();
         c->ActivateCalendarEdit();
       },
       true},
      {"normal again", [](HomeEditPropsController* c) { c->Activate(); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.show(controls);
    EXPECT_TRUE(controls->gameObject()->activeSelf());
    EXPECT_EQ(Shown(controls->_normalBG.get()), !step.calendar);
    EXPECT_EQ(Shown(controls->RotateButton()), !step.calendar);
    EXPECT_EQ(Shown(controls->DeleteButton()), !step.calendar);
    EXPECT_EQ(Shown(controls->_calendarBG.get()), step.calendar);
    EXPECT_EQ(Shown(controls->_calendarRotationBtn.get()), step.calendar);
  }
}

TEST_F(HomeEditPropsControllerTest, ItsButtonsTurnDeleteAndConfirmTheSelectedPiece) {
  // Out in the open, away from the home's own furniture and walls.
  EditableObject* piece = Editor()->CreateFurniture(Item("MinimalSofa"), {20, 0, 20});
  piece->CompleteFirstMove();
  Editor()->SelectFurniture(piece);
  engine.Frames(1);
  ASSERT_TRUE(controls->CanConfirm()) << Editor()->IsOverLap() << Editor()->IsRaycastFloor() << piece->CanPlace();
  // The button gets its state from Update, so this holds only after the frame above has run.
  EXPECT_TRUE(controls->ConfirmButton()->interactable());
  const Engine::Quaternion before = piece->transform()->rotation();
  ASSERT_TRUE(Engine::UIDriver::Click(controls->RotateButton()->gameObject()));
  EXPECT_NEAR(Engine::Quaternion::Angle(before, piece->transform()->rotation()), FurnitureEditor::UNIT_ROTATE_ANGLE,
              0.5f);

  ASSERT_TRUE(Engine::UIDriver::Click(controls->ConfirmButton()->gameObject()));
  EXPECT_EQ(Editor()->TargetObject(), nullptr);
  EXPECT_FALSE(controls->gameObject()->activeSelf());
  // Confirm has cleared the selection, and delete works on the selected piece, so the sofa is
  // selected once more.
  Editor()->SelectFurniture(piece);
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(controls->DeleteButton()->gameObject()));
  EXPECT_FALSE(piece->gameObject()->activeSelf()) << "deleting in a session hides the piece";
}

}  // namespace
}  // namespace Plimora
