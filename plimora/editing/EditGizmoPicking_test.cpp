/*
 * Drives the gizmo with a simulated pointer and keys in the fixture's scene, then checks the state
 * it ends up in. The first test hovers over handles and reads the picked axis, plane and type. The
 * second compares the distance search, which skips boxes, with a plain walk over all neighbouring
 * vertices. The third clicks on objects and reads the target roots. Engine frames have to run
 * between an input and its check, because the gizmo reacts to input frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/editing/EditGizmo.h"
#include "plimora/editing/EditGizmoTesting.h"
#include "plimora/editing/Geometry.h"

namespace Plimora {
namespace {

using Engine::InputDriver;
using Engine::KeyCode;
using Engine::Vector3;
using Testing::EditGizmoTest;

// Where the target stands in the two picking tests; most pointer positions are written as offsets
// from it.
constexpr Vector3 kPivot{0, 0, 1};

// Each row hovers over one world point. A row that expects None still expects the mode as its
// type, because SetNearAxis resets the type to transformType before it searches. The second row
// lies 0.85 - 0.35 = 0.5 from the square's centre, just past the 0.45 limit.
TEST_F(EditGizmoTest, ThePointerPicksTheHandleWithinItsDistanceOrNone) {
  struct Case {
    const char* what;
    TransformType mode;
    Vector3 pointer;
    Axis axis;
    Axis plane;
    TransformType type;
  };
  // At size 5: square (0..0.7, 0.3..1.0) picked within 0.45 of its centre (0.35, 0.65); bars
  // and rings within 0.13; cubes within 0.4; the rings' radius is 2.
  const Case cases[] = {
      {"the plane square", TransformType::Move, {0.35f, 0, 0.65f}, Axis::Y, Axis::Y, TransformType::Move},
      {"beyond the square's distance",
       TransformType::Move,
       {0.85f, 0, 0.65f},
       Axis::None,
       Axis::None,
       TransformType::Move},
      {"the cone", TransformType::Move, kPivot + Vector3(0, 2.3f, 0), Axis::Y, Axis::None, TransformType::Move},
      {"the vertical bar", TransformType::Move, kPivot + Vector3(0, 1.2f, 0), Axis::Y, Axis::None, TransformType::Move},
      {"the ring around up", TransformType::Rotate, kPivot + Vector3(2, 0, 0), Axis::Y, Axis::None,
       TransformType::Rotate},
      {"inside the disc", TransformType::Rotate, kPivot + Vector3(0.5f, 0, 0), Axis::Any, Axis::None,
       TransformType::Rotate},
      {"outside the ring", TransformType::Rotate, kPivot + Vector3(3, 0, 0), Axis::None, Axis::None,
       TransformType::Rotate},
      {"the centre cube", TransformType::Scale, kPivot, Axis::Any, Axis::None, TransformType::Scale},
      {"the x cube", TransformType::Scale, kPivot + Vector3(2.15f, 0, 0), Axis::X, Axis::None, TransformType::Scale},
      {"the x bar", TransformType::Scale, kPivot + Vector3(1, 0, 0), Axis::X, Axis::None, TransformType::Scale},
  };
  Engine::Transform* target = Engine::GameObject::Create("Target")->transform();
  target->SetPosition(kPivot);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gizmo->transformType = c.mode;
    gizmo->ClearAndAddTarget(target);
    // Lets the gizmo take up the new mode and target for a frame before the pointer moves over the
    // handle.
    engine.Frames(1);
    HoverAt(c.pointer);
    EXPECT_EQ(gizmo->translatingAxis(), c.axis);
    EXPECT_EQ(gizmo->translatingAxisPlane(), c.plane);
    EXPECT_EQ(gizmo->transformingType(), c.type);
  }
}

// Pieces far from the pointer are skipped by their box's bounds; the nearest piece must still be
// the one every pair of neighbouring vertices would give.
TEST_F(EditGizmoTest, TheDistanceToARingIsThatOfItsNearestPiece) {
  Engine::Transform* target = Engine::GameObject::Create("Target")->transform();
  target->SetPosition(kPivot);
  gizmo->transformType = TransformType::Rotate;
  gizmo->AddTarget(target);
  engine.Frames(1);
  // Four places relative to the ring of radius 2: its centre, 0.05 outside it, a point off both
  // axes, and one far away. Together they change which box is measured first and how many are
  // skipped.
  for (const Vector3 pointer : {Vector3(0, 0, 1), Vector3(2.05f, 0, 1), Vector3(-1, 0, 3), Vector3(5, 0, -2)}) {
    SCOPED_TRACE(pointer.ToString());
    HoverAt(pointer);
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::mousePosition());
    for (const std::vector<Vector3>* ring : {&gizmo->circlesLines().y, &gizmo->circlesLines().all}) {
      float nearest = std::numeric_limits<float>::max();
      // Takes every neighbouring pair, including those that join one box of 24 vertices to the
      // next, since DistanceToLines measures these too.
      for (std::size_t i = 0; i + 1 < ring->size(); ++i) {
        const IntersectPoints p =
            Geometry::ClosestPointsOnSegmentToLine((*ring)[i], (*ring)[i + 1], ray.origin, ray.direction);
        nearest = std::min(nearest, Vector3::Distance(p.first, p.second));
      }
      EXPECT_NEAR(gizmo->ClosestDistanceFromMouseToLines(*ring), nearest, 1e-5f);
    }
  }
  // A wide box whose bounds come nearer than a tight one's, though its pieces stay 2.1 away: the
  // tight box, 0.1 from the ray, must still be measured.
  const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::mousePosition());
  const Vector3 q = ray.GetPoint(10);
  // u and w are perpendicular to the ray and to each other, so a point q + w * a + u * b lies
  // sqrt(a * a + b * b) from the ray's line. A piece that crosses b = 0 at a constant a comes as
  // near as a.
  const Vector3 u = Vector3::Cross(ray.direction, Vector3::up()).normalized();
  const Vector3 w = Vector3::Cross(u, ray.direction).normalized();
  std::vector<Vector3> boxes;
  for (int i = 0; i < 24; ++i) boxes.push_back(q + w * 3 + u * (i % 2 ? 5.0f : -5.0f));
  // Vertex 24 starts the second box and also ends the last piece of the first, so it is what
  // brings the wide box down to 2.1.
  boxes.push_back(q + w * 2.1f);
  // The bounds are about 2.96 - 5.00 = -2.04 for the wide box and 0.18 - 1.92 = -1.73 for the
  // tight one. The wide box is thus measured first and gives 2.1; the tight one must then bring it
  // down to 0.1.
  for (int i = 0; i < 23; ++i) boxes.push_back(q + w * 0.1f + u * (i % 2 ? 0.01f : -0.01f));
  EXPECT_NEAR(gizmo->ClosestDistanceFromMouseToLines(boxes), 0.1f, 1e-4f);
}

TEST_F(EditGizmoTest, AClickSelectsWhatItHitsWithTheModifiersAddingOrRemoving) {
  Engine::GameObject* wall = Engine::GameObject::Create("Wall");
  Engine::GameObject* side = Engine::GameObject::Create("Side", wall->transform());
  // Builds the three levels GetTarget expects: wallMesh under Side under Wall.
  Box("wallMesh", {-2, 0.5f, 0}, {1, 1, 1})->transform()->SetParent(side->transform());
  Box("GridHelper", {2, 0.5f, 0}, {1, 1, 1});
  Engine::Transform* other = Engine::GameObject::Create("Other")->transform();
  // Lower case on purpose: it has to match "GridHelper" whatever the case.
  gizmo->ignoreTargetsContains = {"grid"};
  gizmo->isOnGetTarget = true;
  gizmo->selectionMask = 1;  // not the floor
  struct Case {
    const char* what;
    Vector3 click;
    KeyCode held;
    std::vector<std::string> roots;
  };
  const Case cases[] = {
      {"a wall mesh stands for its wall", {-2, 1, 0}, KeyCode::None, {"Wall"}},
      {"held add joins it", {-2, 1, 0}, KeyCode::LeftShift, {"Other", "Wall"}},
      {"held remove takes it out", {-2, 1, 0}, KeyCode::LeftControl, {"Other"}},
      {"an ignored name clears", {2, 1, 0}, KeyCode::None, {}},
      {"an ignored name with a modifier changes nothing", {2, 1, 0}, KeyCode::LeftShift, {"Other"}},
      {"a miss clears", {0, 0, 4}, KeyCode::None, {}},
      {"a miss with a modifier changes nothing", {0, 0, 4}, KeyCode::LeftShift, {"Other"}},
  };
  // Every row starts again with Other as the only root, so the rows do not depend on each other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gizmo->ClearAndAddTarget(other);
    // The row's text decides its setup: a row with "remove" in its name starts with Wall selected
    // as well, so rewording it changes the test.
    if (std::string(c.what).find("remove") != std::string::npos) gizmo->AddTarget(wall->transform());
    if (c.held != KeyCode::None) InputDriver::PressKey(c.held);
    const Vector3 screen = camera->WorldToScreenPoint(c.click);
    InputDriver::Click({screen.x, screen.y});
    engine.Frames(2);  // pressed, then released: the frame the scene asks for the target in
    gizmo->GetTarget();
    // The key is held until GetTarget has run, because the modifiers are read there and not when
    // the button goes down.
    if (c.held != KeyCode::None) InputDriver::ReleaseKey(c.held);
    engine.Frames(1);
    std::vector<std::string> roots;
    for (const auto& root : gizmo->targetRootsOrdered()) roots.push_back(root->gameObject()->name());
    EXPECT_EQ(roots, c.roots);
    // GetTarget empties the selected object on each click it handles, whether it hits or misses.
    EXPECT_FALSE(gizmo->GetSelectedTarget());
  }
}

}  // namespace
}  // namespace Plimora
