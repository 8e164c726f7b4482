/*
 * Drives whole drags through simulated mouse input and checks where objects, pivot and handles end
 * up. The fixture selects an object, runs a frame so its handles exist, hovers a world point and
 * presses; DragBy then shifts the stored pointer, and the tests read the object straight
 * afterwards. The expected numbers rest on a camera of orthographic size 5 and a move step of
 * 0.25. The snapping arithmetic is also tested by itself, without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Primitives.h"
#include "plimora/editing/EditGizmo.h"
#include "plimora/editing/EditGizmoTesting.h"

namespace Plimora {
namespace {

using Engine::InputDriver;
using Engine::Vector3;
using Testing::EditGizmoTest;

class EditGizmoDragTest : public EditGizmoTest {
 protected:
  // The base SetUp runs first because the gizmo whose events are counted here comes from it.
  void SetUp() override {
    EditGizmoTest::SetUp();
    gizmo->onTranslateStartEvent.Add([this] { ++started; });
    gizmo->onTranslateDoneEvent.Add([this] { ++done; });
  }
  // Selects the object and presses on the world point (a handle), which starts the drag.
  void PressOn(Engine::GameObject* object, Vector3 handle) {
    gizmo->SetTarget(object);
    // Lets the gizmo build handles for the new target before the pointer hovers one.
    engine.Frames(1);
    HoverAt(handle);
    InputDriver::PressMouse(0);
    engine.Frames(1);
    pointer = handle;
  }
  void DragBy(Vector3 offset) {
    pointer += offset;
    HoverAt(pointer);
  }
  void Release() {
    InputDriver::ReleaseMouse(0);
    // The drag ends in the frame that sees the button go up, so one frame has to run.
    engine.Frames(1);
  }
  static void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    SCOPED_TRACE(what);
    Testing::ExpectNear(actual, expected, 1e-3f);
  }

  // The plane square of an object at (0, 0, 1): its centre at size 5.
  static constexpr Vector3 kSquare{0.35f, 0, 0.65f};
  Vector3 pointer;
  int started = 0, done = 0;
};

TEST(EditGizmoSnapTest, OnlyACollectedAmountBeyondTheStepMovesAndTheRemainderIsNeverNegative) {
  struct Case {
    float step, amount, snapped, remainder;
  };
  // 0.25 is exactly one step and does not move, 0.8 holds three steps and leaves 0.05, and a step
  // of 0 or below lets the amount through.
  const Case cases[] = {
      {0.25f, 0.25f, 0, 0},        {0.25f, 0.26f, 0.25f, 0.01f},
      {0.25f, 0.8f, 0.75f, 0.05f}, {15, 20, 15, 5},
      {15, -20, -15, 5},           {15, -14, 0, 0},
      {0, 0.3f, 0.3f, 0},          {-1, 2, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + " " + std::to_string(c.amount));
    // Starts at a value no case expects, so a call that leaves remainder unset fails.
    float remainder = -1;
    EXPECT_NEAR(EditGizmo::CalculateSnapAmount(c.step, c.amount, remainder), c.snapped, 1e-5f);
    EXPECT_NEAR(remainder, c.remainder, 1e-5f);
  }
}

TEST_F(EditGizmoDragTest, ThePlaneSquareMovesInSnappedStepsAndKeepsWhatItCollected) {
  EditableObject* chair = Make("Chair", {.position = {0, 0, 1}});
  PressOn(chair->gameObject(), kSquare);
  ASSERT_TRUE(gizmo->isTransforming());
  EXPECT_EQ(started, 1);
  const struct {
    Vector3 by;
    Vector3 at;
  } steps[] = {
      {{0.24f, 0, 0}, {0, 0, 1}},         // collected 0.24
      {{0.02f, 0, 0}, {0.25f, 0, 1}},     // 0.26 moves 0.25 and keeps 0.01
      {{0.23f, 0, 0}, {0.25f, 0, 1}},     // 0.24
      {{0.02f, 0, 0}, {0.5f, 0, 1}},      // 0.26 again
      {{0, 0, -0.3f}, {0.5f, 0, 0.75f}},  // the other axis of the plane
  };
  // The fourth row depends on the kept 0.01: without it, 0.23 and 0.02 make just 0.25, which is
  // not beyond the step.
  for (const auto& s : steps) {
    DragBy(s.by);
    ExpectNear(chair->transform()->position(), s.at, "after " + s.by.ToString());
    ExpectNear(gizmo->pivotPoint(), s.at, "the pivot moves with it");
  }
  EXPECT_EQ(gizmo->translatingAxisPlane(), Axis::Y);
  Release();
  EXPECT_FALSE(gizmo->isTransforming());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(gizmo->translatingAxis(), Axis::None);
  ExpectNear(chair->transform()->position(), {0.5f, 0, 0.75f}, "released");
}

// Hovering gives the hover colour and pressing the selected one, while alpha stays at 0.5 in both.
TEST_F(EditGizmoDragTest, HoveringAndDraggingTheSquareColourItWithThePlanesOpacity) {
  EditableObject* chair = Make("Chair", {.position = {0, 0, 1}});
  gizmo->SetTarget(chair->gameObject());
  engine.Frames(1);
  HoverAt(kSquare);
  ASSERT_EQ(Batches().size(), 1u);
  EXPECT_EQ(Batches()[0].color, Engine::Color(1, 0.75f, 0, 0.5f));
  InputDriver::PressMouse(0);
  engine.Frames(1);
  ASSERT_EQ(Batches().size(), 1u);
  EXPECT_EQ(Batches()[0].color, Engine::Color(1, 1, 0, 0.5f));
}

TEST_F(EditGizmoDragTest, PushedOntoASolidObjectItRisesToItsTopAndKeepsThatHeightOffIt) {
  EditableObject* chair = Make("Chair", {.position = {0, 0, 1}, .size = {0.5f, 0.5f, 0.5f}});
  // Centre height 0.5 and size 1 put the table's top at height 1, which the chair has to reach.
  Make("Table", {.position = {3, 0, 1}, .size = {2, 1, 2}, .center = {0, 0.5f, 0}});
  Engine::GameObject* lamp = Engine::GameObject::Create("Lamp");
  lamp->transform()->SetPosition({0, 0.5f, 3});
  PressOn(chair->gameObject(), kSquare);
  gizmo->AddTarget(lamp->transform());  // a second root goes along
  // The pointer ends at (3.35, 1, 1), over a table that covers 2 to 4 in x and 0 to 2 in z.
  DragBy({3, 1, 0.35f});                // onto the table's top
  EXPECT_NEAR(chair->transform()->position().y, 1, 1e-4f);
  EXPECT_NEAR(lamp->transform()->position().y, 1.5f, 1e-4f) << "roots keep their height difference";
  const float x = chair->transform()->position().x;
  EXPECT_NEAR(x, lamp->transform()->position().x, 1e-4f) << "and move by the same vector";
  // std::remainder measures to the nearest multiple on either side, so a value a hair under a step
  // still passes.
  EXPECT_NEAR(std::remainder(x, 0.25f), 0, 1e-4f);
  DragBy({-3, -1, 3});  // off the table, over the floor
  EXPECT_NEAR(chair->transform()->position().y, 1, 1e-4f) << "the own height: no change";
}

TEST_F(EditGizmoDragTest, AReleaseInTheFirstFrameRaisesBothEventsOnceAndMovesNothing) {
  EditableObject* chair = Make("Chair", {.position = {0, 0, 1}});
  gizmo->SetTarget(chair->gameObject());
  engine.Frames(1);
  HoverAt(kSquare);
  // Both go in before a frame runs, so the drag's first step already sees the release and returns
  // before it looks at the moved pointer.
  InputDriver::PressMouse(0);
  InputDriver::ReleaseMouse(0);
  PointAt(kSquare + Vector3(1, 0, 0), 1);
  engine.Frames(2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(gizmo->isTransforming());
  EXPECT_EQ(chair->transform()->position(), Vector3(0, 0, 1));
}

TEST_F(EditGizmoDragTest, ATurnInsideTheDiscIsAboutWorldUpInWholeSnapSteps) {
  EditableObject* chair = Make("Chair", {.position = {0, 0, 1}});
  gizmo->transformType = TransformType::Rotate;
  PressOn(chair->gameObject(), Vector3(0.5f, 0, 1));
  EXPECT_EQ(gizmo->translatingAxis(), Axis::Any);
  // Travel is collected over several frames, as a single one may stay under the 15 degree step.
  for (int i = 0; i < 8; ++i) DragBy({0.5f, 0, 0});
  EXPECT_EQ(gizmo->translatingAxis(), Axis::Y) << "every turn is about the vertical";
  const Vector3 euler = chair->transform()->eulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3f);
  EXPECT_NEAR(euler.z, 0, 1e-3f);
  // Compares with the nearest full turn, so 359.9 counts as 0.1 away from unturned and would fail.
  EXPECT_GT(std::fabs(euler.y - 360 * std::round(euler.y / 360)), 1) << "it turned";
  EXPECT_NEAR(std::remainder(euler.y, 15.0f), 0, 1e-2f);
  ExpectNear(chair->transform()->position(), {0, 0, 1}, "turned in place");
  Release();
  EXPECT_EQ(gizmo->totalRotationAmount(), Engine::Quaternion::identity());
}

TEST_F(EditGizmoDragTest, ScalingACubeFromItsCentreKeepsTheCentreAndGrowsTheDraggedHandle) {
  Engine::GameObject* cube = Engine::Primitives::Create(Engine::PrimitiveType::Cube);
  cube->transform()->SetPosition({0, 0.5f, 1});
  gizmo->transformType = TransformType::Scale;
  gizmo->pivot = TransformPivot::Center;
  gizmo->SetTarget(cube);
  engine.Frames(1);
  // The handle is 2 long and its cube has an edge of 0.3, so 2.15 is the middle of the cube.
  const Vector3 xCube = Vector3(0, 0.5f, 1) + Vector3(2.15f, 0, 0);
  HoverAt(xCube);
  ASSERT_EQ(gizmo->translatingAxis(), Axis::X);
  InputDriver::PressMouse(0);
  engine.Frames(1);
  pointer = xCube;
  // The travel of 1.4 yields one whole step; the rest stays collected and must not show in the
  // scale.
  DragBy({1.4f, 0, 0});
  ExpectNear(cube->transform()->localScale(), {2, 1, 1}, "one whole step");
  ExpectNear(cube->transform()->position(), {0, 0.5f, 1}, "the centre stays");
  EXPECT_FLOAT_EQ(gizmo->totalScaleAmount(), 1);
  EXPECT_FLOAT_EQ(gizmo->GetHandleLength(TransformType::Scale, Axis::X), 3) << "2 at size 5, grown by 1";
  EXPECT_FLOAT_EQ(gizmo->GetHandleLength(TransformType::Scale, Axis::Y), 2);
  Release();
  EXPECT_FLOAT_EQ(gizmo->totalScaleAmount(), 0);
}

TEST_F(EditGizmoDragTest, WithoutSnappingTheMoveFollowsThePointer) {
  EditableObject* chair = Make("Chair", {.position = {0, 0, 1}});
  gizmo->canTranslationSnapping = false;
  PressOn(chair->gameObject(), kSquare);
  // Both distances are below the 0.25 step, so with snapping on nothing would move.
  DragBy({0.1f, 0, 0.07f});
  ExpectNear(chair->transform()->position(), {0.1f, 0, 1.07f}, "continuous");
}

}  // namespace
}  // namespace Plimora
