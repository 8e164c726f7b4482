/*
 * Drives the town editor through its edit sessions and checks the state around them: the player,
 * edit button, panel, audio listeners, skateboard and status reports. The fixture loads the town
 * and leaves the camera in the quarter view, which a session needs. StartSession then asks for one
 * and steps frames until it runs, and OnFinishEditor ends it without saving. Several tests call
 * OnFinishEditor with no session running, because it must then leave alone what it did not change.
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
using State = CameraController::CameraState;
using Codes = TownItemCategoryCodes;
using Testing::MiboTownEditorTest;

// The quarter view has to be the last case, because the loop never ends the session it starts. Two
// start calls in one frame must give one start event, and over all three cases a single "Y"
// report.
TEST_F(MiboTownEditorTest, ASessionStartsOnlyInTheQuarterViewOneFrameLaterAndOnce) {
  const struct Case {
    State view;
    bool starts;
  } cases[] = {{State::FirstPerson, false}, {State::Back, false}, {State::Quarter, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.view));
    Rig()->ChangeCameraState(c.view);
    // Counted anew for each case, so the check is on the change: a started session adds one
    // listener, a refused one adds none.
    const std::size_t listeners = Engine::FindObjectsOfType<Engine::AudioListener>().size();
    int started = 0;
    const Engine::EventHandle handle = editor->OnStartEditorEvent.Add([&] { ++started; });
    editor->OnStartEditor(false);
    editor->OnStartEditor(false);  // a second tap in the same frame
    EXPECT_FALSE(editor->IsEditing()) << "not before the next frame";
    engine.Frames(2);
    EXPECT_EQ(editor->IsEditing(), c.starts);
    EXPECT_EQ(started, c.starts ? 1 : 0);
    EXPECT_EQ(Engine::FindObjectsOfType<Engine::AudioListener>().size(), listeners + (c.starts ? 1 : 0));
    EXPECT_EQ(Me()->gameObject()->activeSelf(), !c.starts);
    EXPECT_EQ(editor->TownEditButton()->activeSelf(), !c.starts);
    EXPECT_EQ(editor->EditUI()->gameObject()->activeSelf(), c.starts);
    EXPECT_EQ(Me()->interactionModule->isPaused(), c.starts);
    // The button is null when the client has no recorder; the check is then skipped.
    if (RecordButton()) {
      EXPECT_EQ(RecordButton()->activeSelf(), !c.starts);
    }
    editor->OnStartEditorEvent.Remove(handle);
  }
  ASSERT_TRUE(FramesUntilReply([&] { return StatusReports("Y") > 0; }));
  EXPECT_EQ(StatusReports("Y"), 1u);
}

TEST_F(MiboTownEditorTest, ASessionEndedUnsavedRollsBackAndRemovesWhatWasDeleted) {
  // The slab is 0.2 high and centred at y = -0.1, so its top lies at y = 0, where the props stand.
  Floor();
  EditableObject* building = Prop("DefaultBuilding", {6, 0, 6}, Codes::Building);
  // Listing the building as a default object is what sets it apart from the lamp: both are marked
  // deleted below, but it is hidden instead of destroyed.
  editor->_defaultObjects = {building};
  EditableObject* bench = Prop("Bench", {-4, 0, 2});
  EditableObject* lamp = Prop("Lamp", {-6, 0, 2});
  const std::size_t listeners = Engine::FindObjectsOfType<Engine::AudioListener>().size();
  ASSERT_NO_FATAL_FAILURE(StartSession());
  const Engine::Quaternion before = bench->transform()->rotation();
  editor->SetTargetProp(bench);
  editor->Rotate();
  Drag(bench, {-2, 0, -2});
  // Proves that the drag really moved the bench; without this the rollback check below could pass
  // on a bench that never left its place.
  ASSERT_NE(bench->transform()->position(), Vector3(-4, 0, 2));
  building->PrepareDelete();
  lamp->PrepareDelete();
  // The reference turns false once its object is destroyed, so it can still be tested after the
  // lamp is gone.
  const Engine::Ref<EditableObject> lampRef = lamp;

  editor->OnFinishEditor();
  engine.Frames(1);
  EXPECT_EQ(bench->transform()->position(), Vector3(-4, 0, 2));
  EXPECT_LT(Engine::Quaternion::Angle(bench->transform()->rotation(), before), 0.01f);
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 0);
  EXPECT_FALSE(lampRef) << "a deleted prop is destroyed";
  ASSERT_TRUE(building) << "a deleted default object stays in the scene";
  EXPECT_FALSE(building->gameObject()->activeSelf());
  const auto& listed = editor->EditableObjects();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), Engine::Ref<EditableObject>(building)), 0);
  // Of the three props listed, the building and the lamp were deleted, which leaves the bench.
  EXPECT_EQ(listed.size(), 1u);
  EXPECT_FALSE(editor->IsEditing());
  EXPECT_EQ(editor->TargetObject(), nullptr);
  EXPECT_TRUE(editor->EditingObjects().empty());
  EXPECT_FALSE(bench->editCol()->gameObject()->activeSelf()) << "play colliders back";
  EXPECT_TRUE(Me()->gameObject()->activeSelf());
  EXPECT_TRUE(editor->TownEditButton()->activeSelf());
  EXPECT_FALSE(Me()->interactionModule->isPaused());
  if (RecordButton()) {
    EXPECT_TRUE(RecordButton()->activeSelf());
  }
  EXPECT_EQ(Engine::FindObjectsOfType<Engine::AudioListener>().size(), listeners);
  ASSERT_TRUE(FramesUntilReply([&] { return StatusReports("N") > 0; }));
}

TEST_F(MiboTownEditorTest, ASharedTownHasNoEditButton) {
  // The mode is set before the second editor is created, so that its start-up already sees a
  // guest. That editor also takes over as the instance.
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  auto* visited = GameObject::Create("VisitedTownEditor")->AddComponent<MiboTownEditor>();
  visited->townEditButton = GameObject::Create("TownEditButton");
  engine.Frames(1);
  EXPECT_EQ(MiboTownEditor::Instance(), visited);
  EXPECT_EQ(visited->TownEditButton(), nullptr);
}

// The town scene ends a session on every load, and the intro hides the edit button meanwhile.
TEST_F(MiboTownEditorTest, AnEndWithoutASessionShowsNothingThatOthersHid) {
  // Hides the button and pauses interaction by hand, with no session started, so an end that
  // restored them regardless would show up here.
  editor->TownEditButton()->SetActive(false);
  Me()->interactionModule->Pause();
  editor->OnFinishEditor();
  EXPECT_FALSE(editor->TownEditButton()->activeSelf());
  EXPECT_TRUE(Me()->interactionModule->isPaused());
  EXPECT_FALSE(editor->IsEditing());
}

// The car follows the road under the player every frame, so only the skateboard is left to the editor.
TEST_F(MiboTownEditorTest, TheSkateboardIsTakenUpAgainAfterTheSessionButOnlyOnce) {
  PlayerController* controller = Me()->playerController.get();
  ASSERT_NE(controller, nullptr);
  // The avatar arrives some frames after the load; the board is put on once the controller holds
  // it.
  ASSERT_TRUE(FramesUntilReply([&] { return Me()->avatar && controller->CurrentAvatar(); }));
  controller->OnSkateBoard(true, false);
  ASSERT_NO_FATAL_FAILURE(StartSession());
  EXPECT_FALSE(controller->IsOnSkate()) << "off while editing";
  editor->OnFinishEditor();
  EXPECT_TRUE(controller->IsOnSkate());
  // Takes the board off by hand after the session. If the editor still remembered it from the
  // first end, the second end would put it back on.
  controller->OnSkateBoard(false, false);
  editor->OnFinishEditor();  // what the next scene load runs
  EXPECT_FALSE(controller->IsOnSkate());
}

TEST_F(MiboTownEditorTest, OnlyTheDecorateButtonOpensThePanelAndTheFamilyGroundGuide) {
  GameObject* guideObject = GameObject::Create("FamilyGroundGuide", editor->EditUI()->transform());
  // The guide is built here and hung on the panel, so its fading can tell whether the session
  // opened it.
  editor->EditUI()->_familyGroundGuideUI = guideObject->AddComponent<GuideUI>();
  engine.Frames(1);
  for (const bool interest : {true, false}) {
    SCOPED_TRACE(interest ? "interest picker" : "decorate button");
    // The same number as the family the fixture's backend answers with, so a refresh during the
    // session keeps it.
    MemberManager::Instance()->familySeqNo = "77";  // a family without a family ground in the town
    ASSERT_NO_FATAL_FAILURE(StartSession(interest));
    EXPECT_EQ(editor->EditUI()->gameObject()->activeSelf(), !interest);
    EXPECT_EQ(editor->EditUI()->_familyGroundGuideUI->IsFading(), !interest);
    EXPECT_FALSE(Me()->gameObject()->activeSelf());
    editor->OnFinishEditor();
  }
  ASSERT_TRUE(FramesUntilReply([&] { return backend.Requests("Member/GetFamilyUserInformation").size() >= 2; }));
}

// Undoing also restores where the next road piece would continue from. A road target with a
// previous piece hands over that piece and its direction; one without hands over itself and None;
// any other prop leaves the earlier target.
TEST_F(MiboTownEditorTest, UndoPicksUpTheRoadPieceTheTargetGrewFrom) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  EditableObject* earlier = Prop("Earlier", {-4, 0, 0});
  EditableObject* previous = Prop("PreviousPiece", {-2, 0, 0}, Codes::Road);
  const struct Case {
    const char* name;
    bool road;
    bool grewFromAnother;
    EditableObject* prevAfter;  // null: the target itself
    Direction dirAfter;
  } cases[] = {
      {"not a road", false, false, earlier, Direction::None},
      {"a road grown from another piece", true, true, previous, Direction::Left},
      {"a first road piece", true, false, nullptr, Direction::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditableObject* target = Prop("Target", {0, 0, 0}, c.road ? Codes::Road : Codes::Prop);
    editor->UpdateTargetProp(earlier);
    editor->SetTargetProp(target);
    // Road data is cleared and rebuilt after the selection, so each case starts from known values.
    // Both road cases set nextDir to Left, yet the first piece must give None: the direction
    // counts only together with a previous piece.
    target->roadEditData.reset();
    if (c.road) {
      target->roadEditData.emplace();
      target->roadEditData->nextDir = Direction::Left;
      if (c.grewFromAnother) target->roadEditData->prevTarget = previous;
    }
    editor->Undo();
    EXPECT_EQ(editor->PrevTarget(), c.prevAfter ? c.prevAfter : target);
    EXPECT_EQ(editor->PrevDir(), c.dirAfter);
    // The target is let go before its object is destroyed, so the next case does not begin with a
    // dead selection.
    editor->ClearTargetProp();
    Engine::DestroyImmediate(target->gameObject());
  }
}

}  // namespace
}  // namespace Plimora
