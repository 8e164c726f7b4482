/*
 * Exercises picking, snapping, overlap, dragging, pushing the player out and the creation point on
 * props and colliders built in a test scene. The editing tests start a session first, because
 * without one Update neither picks nor tests for overlap. Where a table of cases builds props, a
 * case destroys them and empties the editor's list at its end, so the next one meets no leftovers.
 * The undo history is not reset between cases, which is why steps are counted as a difference from
 * the number before the action.
 */
#include "plimora/editing/MiboTownEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plimora/editing/MiboTownEditorTesting.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Codes = TownItemCategoryCodes;
using Testing::MiboTownEditorTest;

// Covers the two rules that decide a pick: the farthest hit is dropped, and a locked gate ends the
// search. A prop alone on the ray is itself the farthest hit, so nothing is picked.
TEST_F(MiboTownEditorTest, ATapPicksTheNearestEditableObjectInFrontOfTheFarthestHit) {
  ASSERT_NO_FATAL_FAILURE(StartSession());  // the player, hidden, is out of the way
  PointAt({0, 0, 0});
  // Taken once for the whole table: pointer and camera stay put, and the boxes are laid out along
  // this ray by distance.
  const Engine::Ray ray = Camera()->ScreenPointToRay(Engine::Input::mousePosition());
  auto along = [&ray](float distance) { return ray.origin + ray.direction * distance; };
  // Boxes centred on the ray, each listed by its distance; the gate's lock state is part of the case.
  const struct Case {
    const char* name;
    std::vector<float> props;
    float ground;  // 0: nothing behind the props
    float gate;    // 0: no gate
    bool gateOpen;
    int picked;  // index into props, -1 for none
  } cases[] = {
      {"a prop before the ground", {6}, 14, 0, false, 0},
      {"a prop alone on the ray", {6}, 0, 0, false, -1},
      {"the nearer of two, listed farther first", {10, 6}, 14, 0, false, 1},
      {"behind a locked gate", {6}, 14, 3, false, -1},
      {"behind an unlocked gate", {6}, 14, 3, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> made;
    std::vector<EditableObject*> props;
    for (std::size_t i = 0; i < c.props.size(); ++i) {
      EditableObject* prop = Prop("Prop" + std::to_string(i), Vector3::zero());
      // Only the edit collider is put on the ray. In the two-prop case the farther one is made
      // first, so a pick in order of creation would fail.
      prop->editCol()->transform()->SetPosition(along(c.props[i]));
      props.push_back(prop);
      made.push_back(prop->gameObject());
    }
    if (c.ground > 0) {
      made.push_back(GameObject::Create("Ground"));
      made.back()->transform()->SetPosition(along(c.ground));
      made.back()->AddComponent<Engine::BoxCollider>();
    }
    if (c.gate > 0) {
      MiboTownBarrierGate* gate = MakeGate(0, nullptr);
      gate->transform()->SetPosition(along(c.gate));
      gate->Init();
      if (c.gateOpen) gate->Unlock(false);
      made.push_back(gate->gameObject());
    }
    EditableObject* picked = editor->GetSelectedPropObject();
    EXPECT_EQ(picked, c.picked < 0 ? nullptr : props[c.picked]);
    // Destroyed at once: no frame runs between cases, and a collider still waiting for removal
    // would be hit by the next case's ray.
    for (GameObject* object : made) Engine::DestroyImmediate(object);
    editor->EditableObjects().clear();
  }
}

// 2.12 and 2.13 lie on either side of the midpoint 2.125. -0.95 and -3.9 check that rounding up to
// a full unit moves away from zero, to -1 and -4.
TEST_F(MiboTownEditorTest, PositionsSnapToTheNearestQuarter) {
  const struct Case {
    float in, out;
  } cases[] = {{2.12f, 2.0f},  {2.13f, 2.25f}, {2.88f, 3.0f},   {-0.6f, -0.5f}, {3.1f, 3.0f},
               {3.3f, 3.25f},  {3.6f, 3.5f},   {3.8f, 3.75f},   {3.9f, 4.0f},   {-3.3f, -3.25f},
               {-0.3f, -0.25f}, {-3.9f, -4.0f}, {-0.95f, -1.0f}, {0.0f, 0.0f},   {7.0f, 7.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_FLOAT_EQ(MiboTownEditor::CalculateSnapPosition(c.in, 0.25f), c.out);
  }
  EXPECT_EQ(MiboTownEditor::CalculateSnapVector3({2.12f, 2.13f, -0.6f}, 0.25f, false), Vector3(2.0f, 2.25f, -0.5f));
  // With ignoreY the height passes through untouched: 2.13 stays, while x and z still snap.
  EXPECT_EQ(MiboTownEditor::CalculateSnapVector3({2.12f, 2.13f, -0.6f}, 0.25f, true), Vector3(2.0f, 2.13f, -0.5f));
}

// The first two cases bracket the overlap margin: 0.04 is tolerated and 0.1 is not. The rest use a
// depth of 0.5, far past the margin, so only the deleted mark or the road rule can change the
// answer.
TEST_F(MiboTownEditorTest, OverlapNeedsMoreThanTheMarginAndNeverCountsASolidRoad) {
  Floor();
  ASSERT_NO_FATAL_FAILURE(StartSession());
  // Unit boxes side by side on x: the other's box starts `gap` before the target's ends.
  const struct Case {
    const char* name;
    float depth;
    Codes targetType, otherType;
    bool targetSolid, otherSolid, otherDeleted;
    bool overlapped;
  } cases[] = {
      {"in by 0.04", 0.04f, Codes::Prop, Codes::Prop, false, false, false, false},
      {"in by 0.1", 0.1f, Codes::Prop, Codes::Prop, false, false, false, true},
      {"into a deleted prop", 0.5f, Codes::Prop, Codes::Prop, false, false, true, false},
      {"into a solid road", 0.5f, Codes::Prop, Codes::Road, false, true, false, false},
      {"a solid road into a prop", 0.5f, Codes::Road, Codes::Prop, true, false, false, false},
      {"into a road that is not solid", 0.5f, Codes::Prop, Codes::Road, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditableObject* target = Prop("Target", {0, 0, 0}, c.targetType, c.targetSolid);
    // With a depth of 0.1 the other prop is centred at 0.9 and starts at 0.4, which is 0.1 inside
    // the target's end at 0.5.
    EditableObject* other = Prop("Other", {1 - c.depth, 0, 0}, c.otherType, c.otherSolid);
    target->StartEdit();
    other->StartEdit();
    // Makes CanDelete true, and CheckOverlap leaves such props out.
    if (c.otherDeleted) other->PrepareDelete();
    editor->SetTargetProp(target);
    editor->CheckOverlapAndFloor();
    EXPECT_EQ(editor->IsOverlapped(), c.overlapped);
    // Floor is present in all cases, so the colour checked next depends on the overlap alone.
    EXPECT_TRUE(editor->IsRaycastFloor());
    if (!c.targetSolid) {
      EXPECT_EQ(target->Highlighter()->constantColor(),
                c.overlapped ? ColorDefine::MoveDisableColor : ColorDefine::Moveablecolor);
    }
    // Deselected while the prop still exists, since this removes its highlight and calls
    // UnSelected on it.
    editor->ClearTargetProp();
    Engine::DestroyImmediate(target->gameObject());
    Engine::DestroyImmediate(other->gameObject());
    editor->EditableObjects().clear();
  }
}

// Over another prop the release undoes the step recorded by the drag, so none is left and the prop
// is back at its start. In the clear the step stays, and a new prop has its first move completed.
TEST_F(MiboTownEditorTest, AReleaseOverAnotherPropTakesTheDragBack) {
  Floor();
  ASSERT_NO_FATAL_FAILURE(StartSession());
  const struct Case {
    const char* name;
    bool placed;       // its first move was complete before the drag
    bool ontoOther;
    bool backAtStart;
    bool placedAfter;
    int steps;  // undo steps the drag leaves
  } cases[] = {
      {"a placed prop onto another", true, true, true, true, 0},
      {"a placed prop into the clear", true, false, false, true, 1},
      {"a new prop onto another", false, true, true, false, 0},
      {"a new prop into the clear", false, false, false, true, 1},
  };
  // All on the quarter grid, so snapping leaves them as they are and positions can be compared
  // exactly. The distances keep the unit boxes apart except where a case drops one onto the other.
  const Vector3 start(-3, 0, 0), other(3, 0, 0), clear(0, 0, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditableObject* blocker = Prop("Blocker", other);
    EditableObject* prop = Prop("Moved", start);
    blocker->StartEdit();
    prop->StartEdit();
    if (c.placed) prop->CompleteFirstMove();
    const int before = editor->EditorUndo().undoCnt();
    Drag(prop, c.ontoOther ? other : clear);
    const Vector3 at = prop->transform()->position();
    EXPECT_EQ(at == start, c.backAtStart) << at.x << " " << at.z;
    if (!c.backAtStart) {
      EXPECT_EQ(at, clear);
    }
    // A new prop thrown back is still new: the overlap must not complete its first move.
    EXPECT_EQ(prop->IsFirstMoveDone(), c.placedAfter);
    EXPECT_FALSE(editor->IsMoving());
    EXPECT_EQ(editor->EditorUndo().undoCnt() - before, c.steps);
    editor->ClearTargetProp();
    Engine::DestroyImmediate(blocker->gameObject());
    Engine::DestroyImmediate(prop->gameObject());
    editor->EditableObjects().clear();
  }
}

// The turn of another prop is the newest undo step when the overlapping prop is released. Cancel
// runs, but no drag was recorded for this press, so the turn has to survive.
TEST_F(MiboTownEditorTest, AnOverlappingReleaseWithoutADragUndoesNothingElse) {
  Floor();
  ASSERT_NO_FATAL_FAILURE(StartSession());
  EditableObject* turned = Prop("Turned", {-6, 0, 0});
  EditableObject* blocker = Prop("Blocker", {3, 0, 0});
  EditableObject* prop = Prop("Prop", {3.5f, 0, 0});
  for (EditableObject* each : {turned, blocker, prop}) each->StartEdit();
  prop->CompleteFirstMove();
  editor->SetTargetProp(turned);
  editor->Rotate();
  const Engine::Quaternion turnedTo = turned->transform()->rotation();
  editor->SetTargetProp(prop);
  // Update makes the overlap test in this frame: boxes centred at 3 and 3.5 share half a unit.
  // OnMoveButtonUp reads that flag.
  engine.Frames(1);
  ASSERT_TRUE(editor->IsOverlapped());
  editor->OnMoveButtonDown();
  editor->OnMoveButtonUp();  // the finger never left the handle
  EXPECT_LT(Engine::Quaternion::Angle(turned->transform()->rotation(), turnedTo), 0.01f);
  // Still the one step from Rotate. An undo by Cancel would leave 0.
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 1);
}

TEST_F(MiboTownEditorTest, TheMoveHandleDragsOnlyPastTenPixels) {
  Floor();
  ASSERT_NO_FATAL_FAILURE(StartSession());
  EditPropsController* controls = editor->EditUI()->ParentUI()->PropsControllerUI();
  // 9 and 11 lie on either side of the threshold of 10 pixels, and 0 is a finger that rests on the
  // handle.
  const struct Case {
    float pixels;
    bool drags;
  } cases[] = {{0, false}, {9, false}, {11, true}, {60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    EditableObject* prop = Prop("Prop", {1, 0, 1});
    prop->StartEdit();
    prop->CompleteFirstMove();
    editor->SetTargetProp(prop);
    engine.Frames(1);  // the panel has put the controls onto the target
    const Vector3 handle = controls->MoveButtonScreenPosition();
    Engine::InputDriver::MoveMouse({handle.x, handle.y});
    // OnMoveButtonDown reads the mouse position, so a frame passes after the driver's move. The
    // handlers are called directly and no mouse button goes down, so Update picks nothing
    // meanwhile.
    engine.Frames(1);
    editor->OnMoveButtonDown();
    Engine::InputDriver::MoveMouse({handle.x + c.pixels, handle.y});
    engine.Frames(1);
    const int before = editor->EditorUndo().undoCnt();
    editor->OnMoveButtonPress();
    EXPECT_EQ(editor->IsMoving(), c.drags);
    EXPECT_EQ(editor->EditorUndo().undoCnt() - before, c.drags ? 1 : 0);
    // _isMoving is already set by the first call, so no second step is recorded: one drag stays
    // one undo.
    editor->OnMoveButtonPress();  // still the same drag
    EXPECT_EQ(editor->EditorUndo().undoCnt() - before, c.drags ? 1 : 0);
    // Ends the drag. With _isMoving left set, the next case would record no step.
    editor->OnMoveButtonUp();
    editor->ClearTargetProp();
    Engine::DestroyImmediate(prop->gameObject());
    editor->EditableObjects().clear();
  }
}

// The spawn setting and the outdoor point lie far apart, so the final position tells which was
// used; the first case has both, and the setting must win. An ordinary prop encloses the player
// just as the buildings do but must not move it.
TEST_F(MiboTownEditorTest, ThePlayerIsPushedOutOfABuildingToItsSpawn) {
  Floor();  // the player stands instead of falling through the cases
  PlayerController* controller = Me()->playerController.get();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->ControllerCollider(), nullptr);
  const struct Case {
    const char* name;
    Codes type;
    bool spawnSetting;
    bool outdoorPoint;
    bool moved;
  } cases[] = {
      {"a building with a spawn setting", Codes::Building, true, true, true},
      {"a building with an outdoor point", Codes::Building, false, true, true},
      {"a plot with an outdoor point", Codes::Ground, false, true, true},
      {"a company building", Codes::NQBuilding, false, true, true},
      {"a prop with an outdoor point", Codes::Prop, false, true, false},
  };
  const Vector3 spawnAt(12, 0, -4), outdoorAt(-9, 0, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to the origin, since the case before may have sent the player to a spawn point. The
    // place is read after a frame, once the player has settled.
    controller->MovePosition(Vector3::zero(), Engine::Quaternion::identity(), false);
    engine.Frames(1);
    const Vector3 inside = Me()->transform()->position();
    EditableObject* building = Prop("Building", inside - Vector3(0, 1, 0), c.type, false, {4, 6, 4});
    // Outside a session the edit collider is off, so the method has to turn it on itself to get
    // bounds. The check at the end of the case confirms that it is off again.
    building->EndEdit();
    if (c.spawnSetting) {
      auto* spawn = GameObject::Create("Spawn", building->transform())->AddComponent<SpawnSetting>();
      spawn->_playerSettingTransform = GameObject::Create("PlayerPose", spawn->transform())->transform();
      spawn->_playerSettingTransform->SetPosition(spawnAt);
    }
    if (c.outdoorPoint) {
      GameObject* point = GameObject::Create(MiboTownEditor::kOutdoorSpawnPointName, building->transform());
      point->transform()->SetPosition(outdoorAt);
    }
    editor->CheckOverlapPlayerWithProps();
    // Moved by values the player also takes its step of the frame, falling included: x and z tell.
    const Vector3 at = Me()->transform()->position();
    const Vector3 expected = !c.moved ? inside : c.spawnSetting ? spawnAt : outdoorAt;
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.z, expected.z, 0.01f);
    // Only the outdoor point uses the fixed yaw; a spawn setting brings its own rotation.
    if (c.moved && !c.spawnSetting) {
      EXPECT_NEAR(Me()->transform()->rotation().eulerAngles().y, 135.0f, 0.1f);
    }
    EXPECT_FALSE(building->editCollider->activeSelf());
    Engine::DestroyImmediate(building->gameObject());
    editor->EditableObjects().clear();
  }
}

// No Floor() here, so the ray hits nothing and the spot comes from the crossing with y = 0.
TEST_F(MiboTownEditorTest, WithoutFloorInViewANewPropGoesWhereTheViewMeetsTheGround) {
  const Engine::Ray view = Camera()->ViewportPointToRay({0.5f, 0.5f, 0});
  ASSERT_LT(view.direction.y, 0) << "the quarter view looks down";
  const Vector3 spot = editor->CreationPosition();
  EXPECT_EQ(spot.y, 0);
  // On the view ray up to the grid's rounding, and ahead of the camera.
  const Vector3 fromEye = spot - view.origin;
  const float along = Vector3::Dot(fromEye, view.direction);
  // Fails if the distance along the ray came out with the wrong sign, which would put the spot
  // behind the camera.
  EXPECT_GT(along, 0);
  // Snapping shifts x and z by about 0.13 at most each, under 0.19 across the diagonal, so 0.4
  // leaves room for rounding.
  EXPECT_LT((fromEye - view.direction * along).magnitude(), 0.4f);
  // Snapping a point that is already on the grid must return it unchanged.
  EXPECT_EQ(spot, MiboTownEditor::CalculateSnapVector3(spot, 0.25f, false)) << "on the grid";
}

}  // namespace
}  // namespace Plimora
