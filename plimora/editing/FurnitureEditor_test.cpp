/*
 * Runs whole furniture edit sessions against a test backend that records requests, and checks what
 * the player would see as well as what is sent. The base fixture signs in, enters a fresh home and
 * offers helpers to place and drag pieces; the picking fixture adds hand-built rooms and doors on
 * the camera's axis and touches them. Tests start a session, act through the editor or panel, then
 * check the scene, the undo steps or the requests. Tutorial and mission managers are shared
 * instances, so tests that start them also reset them.
 */
#include "plimora/editing/FurnitureEditor.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "engine/input/InputDriver.h"
#include "plimora/editing/EditableCellSpace.h"
#include "plimora/editing/EditableDoor.h"
#include "plimora/editing/HomeBlueprints.h"
#include "plimora/editing/HomeTesting.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/GeometryStructure.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/State.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class FurnitureEditorTest : public Testing::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // The reply is registered before signing in, so it is ready whenever a session first reports
    // its edit status.
    backend.Handle("Space/SetTownEditStatus",
                   [](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok"); });
    SignInAndSettle();
    ASSERT_NE(EnterFreshSingleHome(), nullptr);
    SettleRequests();
    // The recorded requests are cleared once those of the sign-in have settled, so tests count
    // only what they cause themselves.
    backend.ClearRecorded();
    // A slab on the floor layer reaches past the built tiles: drags far out still meet a floor.
    Engine::BoxCollider* slab = GameObject::Create("FloorSlab")->AddComponent<Engine::BoxCollider>();
    slab->gameObject()->SetLayer(kFloor);
    slab->SetSize({60, 0.2f, 60});
    // The slab is 0.2 thick and centred at -0.1, so its top lies exactly at height 0, where the
    // tests place their floor pieces.
    slab->SetCenter({0, -0.1f, 0});
  }
  Engine::Camera* Camera() const { return Client::Instance()->CameraController()->camera(); }
  // The rig turned to look up, away from the home, and run until the camera has come to rest.
  void LookUp() {
    CameraController* rig = Client::Instance()->CameraController();
    rig->StartEditingMode(nullptr);
    // A pitch of -80 degrees points almost straight up, so the built home does not get between the
    // camera and the objects put on its axis.
    rig->transform()->SetRotation(Engine::Quaternion::Euler(-80, 0, 0));
    Vector3 last = Camera()->transform()->forward();
    int still = 0;
    ASSERT_TRUE(engine.FramesUntil([&] {
      const Vector3 now = Camera()->transform()->forward();
      // Any movement sets the count back to 0, so the camera must stay still for three frames in a
      // row. One still frame would not prove that it has settled.
      still = (now - last).magnitude() < 1e-6f ? still + 1 : 0;
      last = now;
      return still >= 3;
    }));
  }
  // A point `distance` ahead of the camera, on its view axis.
  Vector3 Ahead(float distance) const {
    const Engine::Transform* eye = Camera()->transform();
    return eye->position() + eye->forward() * distance;
  }
  // Creates the piece at the view centre and lets it go where it is: a first move completed.
  EditableObject* Place(const char* path, Vector3 at) {
    // Gives null after a failed expectation if no piece was made. On success nothing is left
    // selected, so a test that needs the piece as target must select it again.
    FurnitureEditor* editor = Editor();
    editor->CreateFurnitureAndMove(Testing::HomeTest::Item(path), nullptr);
    EditableObject* piece = editor->TargetObject();
    EXPECT_NE(piece, nullptr) << path;
    if (!piece) return nullptr;
    piece->transform()->SetPosition(at);
    piece->CompleteFirstMove();
    // This is what can attach the piece to something beneath it: the calendar placed over the
    // table in the delete test becomes the table's child.
    piece->UpdatePutup(nullptr);
    editor->SelectFurniture(nullptr);
    return piece;
  }
  // Moves the mouse to the screen point of `world` and takes one drag step there.
  void DragTo(EditableObject* piece, Vector3 world) {
    // Leaves the move button down, so the caller ends the drag with OnMoveButtonUp once it has
    // read the position.
    FurnitureEditor* editor = Editor();
    editor->SelectFurniture(piece);
    // The press happens with the pointer on the piece itself, so the drag runs from the piece's
    // own position to the target and not from wherever the mouse was before.
    const Vector3 at = Camera()->WorldToScreenPoint(piece->transform()->position());
    Engine::InputDriver::MoveMouse({at.x, at.y});
    engine.Frames(1);
    editor->OnMoveButtonDown();
    const Vector3 to = Camera()->WorldToScreenPoint(world);
    Engine::InputDriver::MoveMouse({to.x, to.y});
    engine.Frames(1);
    editor->UpdateMove();
  }
  std::size_t Pieces() const { return Editor()->EditableObjects()->size(); }
};

TEST_F(FurnitureEditorTest, TheEditButtonStartsOneSessionThatHidesThePlayerAndReportsTheMenu) {
  auto* button = UI::HomeInteractionBtnGroup::Instance();
  ASSERT_NE(button, nullptr);
  // Audio listeners serve as a session counter: a session adds one, so a second start that got
  // through would show up as two more.
  const std::size_t listeners = Engine::FindObjectsOfType<Engine::AudioListener>().size();
  button->ShowHomeEditBtn();
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(button->HomeEditBtn()));
  FurnitureEditor* editor = Editor();
  ASSERT_TRUE(editor->IsStarting());
  editor->StartEditor();  // a second tap before the start is over
  ASSERT_TRUE(engine.FramesUntil([editor] { return editor->IsStartEdit(); }));
  EXPECT_EQ(Engine::FindObjectsOfType<Engine::AudioListener>().size(), listeners + 1) << "one session's";
  EXPECT_FALSE(Client::Instance()->Player()->gameObject()->activeSelf());
  EXPECT_TRUE(editor->EditUI()->gameObject()->activeSelf());
  EXPECT_TRUE(Client::Instance()->Player()->interactionModule->isPaused());
  // The menu report is sent in the background, so the test waits for it before counting the edit
  // status requests, of which two taps may cause only one.
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Usage/CreateUserMenuUsage").empty(); }));
  EXPECT_EQ(backend.Requests("Space/SetTownEditStatus").size(), 1u);

  editor->EditUI()->OnCloseButtonClicked();
  EXPECT_FALSE(editor->IsStartEdit());
  EXPECT_TRUE(Client::Instance()->Player()->gameObject()->activeSelf());
  EXPECT_FALSE(Client::Instance()->Player()->interactionModule->isPaused());
  // The listener is counted a frame after closing, which gives its removal time to take effect.
  engine.Frames(1);
  EXPECT_EQ(Engine::FindObjectsOfType<Engine::AudioListener>().size(), listeners);
}

TEST_F(FurnitureEditorTest, ClosingRevertsTheSessionAndSavingKeepsIt) {
  const std::size_t built = Pieces();
  FurnitureEditor* editor = StartSession();
  EditableObject* table = Place("Table_Living", {1, 0, 1});
  editor->SelectFurniture(table);
  editor->RotateFurniture();
  // The reference turns false once its object is destroyed, so it can be tested after the session,
  // when the raw `table` pointer must no longer be used.
  Engine::Ref<EditableObject> kept = table;
  editor->EndFurnitureEdit();
  engine.Frames(1);
  EXPECT_FALSE(kept) << "a piece created in a closed session is gone";
  EXPECT_EQ(Pieces(), built);

  StartSession();
  kept = Place("Table_Living", {1, 0, 1});
  // Saving also ends the session, as the check of IsStartEdit below confirms; no separate
  // EndFurnitureEdit is needed.
  editor->Save();
  engine.Frames(1);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->gameObject()->activeSelf());
  EXPECT_EQ(Pieces(), built + 1);
  EXPECT_FALSE(editor->IsStartEdit());
  EXPECT_NE(Engine::TestTempFolder::Read(HomeJsonManager::HomeJsonFilePath()).find("Table_Living"), std::string::npos);
}

TEST_F(FurnitureEditorTest, ADragSnapsFloorPiecesToTheQuarterGridTowardZero) {
  StartSession();
  // Steps of 0.25 with the fraction cut off: 1.13 is 4.52 steps, cut to 4, giving 1.0, and 2.61 is
  // 10.44 steps, cut to 10, giving 2.5. The negative case tells cutting from rounding down: -1.13
  // is -4.52 steps, cut to -4, giving -1.0, where rounding down would give -1.25.
  const struct {
    Vector3 to, expected;
  } cases[] = {{{1.13f, 0, 2.61f}, {1.0f, 0, 2.5f}}, {{-1.13f, 0, 0.3f}, {-1.0f, 0, 0.25f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.z);
    EditableObject* sofa = Place("MinimalSofa", {0, 0, 0});
    DragTo(sofa, c.to);
    const Vector3 at = sofa->transform()->position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
    Editor()->OnMoveButtonUp();
  }
}

TEST_F(FurnitureEditorTest, DeletingATableDeletesWhatStandsOnItInTwoUndoSteps) {
  FurnitureEditor* editor = StartSession();
  EditableObject* table = Place("Table_Living", {2, 0, 2});
  EditableObject* vase = Place("Calendar", {2, 1, 2});
  // The rest of the test depends on this parent link, since it is what makes the vase go with the
  // table.
  ASSERT_EQ(vase->transform()->parent(), table->transform()) << "put up on the table";
  const int before = editor->EditorUndo().undoCnt();
  editor->SelectFurniture(table);
  editor->PrpareDeleteSelectFurniture();
  // One step is for the table and one for the vase. The first undo brings back the table alone and
  // selects it, so the table's step is the newer one.
  EXPECT_EQ(editor->EditorUndo().undoCnt(), before + 2);
  EXPECT_FALSE(table->gameObject()->activeSelf());
  EXPECT_FALSE(vase->gameObject()->activeSelf());
  editor->DoUndo();
  EXPECT_TRUE(table->gameObject()->activeSelf());
  EXPECT_FALSE(vase->gameObject()->activeSelf());
  EXPECT_EQ(editor->TargetObject(), table);
  editor->DoUndo();
  // Looks at the whole hierarchy because the vase is a child of the table: it is visible only if
  // both are active.
  EXPECT_TRUE(vase->gameObject()->activeInHierarchy());
}

TEST_F(FurnitureEditorTest, FourTurnsMakeAHalfTurnAndUndoRestoresThePoseBeforeEachStep) {
  FurnitureEditor* editor = StartSession();
  EditableObject* bed = Place("BedGreen", {-2, 0, 1});
  const Engine::Quaternion start = bed->transform()->rotation();
  editor->SelectFurniture(bed);
  // Four turns add up to 180 degrees, so one turn is 45. Each turn is its own undo step, which is
  // why four undos are needed to get back to the start.
  for (int i = 0; i < 4; ++i) editor->RotateFurniture();
  // Angle gives the size of the difference between two rotations, so this does not check which way
  // the bed turned.
  EXPECT_NEAR(Engine::Quaternion::Angle(start, bed->transform()->rotation()), 180, 1e-2f);
  for (int i = 0; i < 4; ++i) editor->DoUndo();
  EXPECT_NEAR(Engine::Quaternion::Angle(start, bed->transform()->rotation()), 0, 1e-2f);
}

TEST_F(FurnitureEditorTest, MoreThanFiveKeptPiecesReportThePlacementMission) {
  FurnitureEditor* editor = Editor();
  auto* mission = GameObject::Create("PlaceMission")->AddComponent<MissionInteraction>();
  mission->challengeCode = static_cast<std::int32_t>(MissionChallengeCode::DECORATE_HOME);
  editor->missionInteraction = {mission};
  Await(MissionUIDataManager::Instance()->LoadMissionList());  // the dev backend's missions
  const struct {
    int created, deleted;
    // With 5 created and none deleted, 5 are kept, which is not more than five. With 7 created and
    // 1 deleted, 6 are kept and the mission is reported. The unreported case has to come first,
    // because both share one mission and it would already be done after the other.
    bool reported;
  } cases[] = {{5, 0, false}, {7, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.created << " created, " << c.deleted << " deleted");
    StartSession();
    std::vector<EditableObject*> made;
    // Pieces stand 1.5 apart along x, from -4 up to 5 when seven are made, so those of one batch
    // do not share a position.
    for (int i = 0; i < c.created; ++i) made.push_back(Place("TVStand", {-4.0f + 1.5f * i, 0, -3}));
    for (int i = 0; i < c.deleted; ++i) {
      editor->SelectFurniture(made[i]);
      editor->PrpareDeleteSelectFurniture();
    }
    // Drops the requests made while placing and deleting, so the counts below belong to the save.
    backend.ClearRecorded();
    editor->Save();
    EXPECT_EQ(mission->IsDone(), c.reported);
    if (c.reported) {
      EXPECT_TRUE(TickUntil([&] { return !backend.Requests("Mission/SetUserMissionV3").empty(); }));
    }
    // Waiting for everything to settle before the count also catches a second report, or one that
    // arrives late in the case that expects none.
    SettleRequests();
    EXPECT_EQ(backend.Requests("Mission/SetUserMissionV3").size(), c.reported ? 1u : 0u);
  }
  // The manager instance would otherwise carry its loaded missions into later tests.
  MissionUIDataManager::CleanUpInstance();
}

TEST_F(FurnitureEditorTest, WallThemesAreUndoneNewestFirstAndLeaveNoLeftovers) {
  FurnitureEditor* editor = StartSession();
  ZARARezaz::CellSpaceStructure* room = nullptr;
  // The loop does not stop at the first match, so the last room with groups is used. The floor
  // group is left out because the test is about walls.
  for (auto* cell : Engine::FindObjectsOfType<ZARARezaz::CellSpaceStructure>())
    if (!cell->Groups.empty() && cell->gameObject()->name() != "FloorGroup") room = cell;
  ASSERT_NE(room, nullptr);
  // Reads the room's current geometries afresh on each call, so the lists taken before and after a
  // change can be compared object by object.
  auto geometries = [room] {
    std::vector<Engine::Ref<GameObject>> all;
    for (const auto& group : room->Groups)
      for (const auto& geometry : group->GetComponent<ZARARezaz::GroupStructure>()->Geometries) all.push_back(geometry);
    return all;
  };
  const auto built = geometries();
  ASSERT_FALSE(built.empty());
  // The component is added by hand, which lets the test change the theme without touching a wall
  // first.
  auto* selected = room->gameObject()->AddComponent<EditableCellSpace>();
  editor->ChangeCellSpaceStructure(selected, HomeBlueprints::kWallTheme);
  const auto first = geometries();
  // The same theme is applied twice on purpose. The two sets of models look alike, so only
  // comparing the objects themselves shows which set an undo has brought back.
  editor->ChangeCellSpaceStructure(selected, HomeBlueprints::kWallTheme);
  ASSERT_EQ(first.size(), built.size());
  for (const auto& old : built) EXPECT_FALSE(old->activeSelf());

  editor->DoUndo();
  EXPECT_EQ(geometries(), first);
  for (const auto& shown : first) EXPECT_TRUE(shown->activeSelf());
  editor->DoUndo();
  EXPECT_EQ(geometries(), built);
  for (const auto& shown : built) EXPECT_TRUE(shown->activeSelf());
  editor->EndFurnitureEdit();
  engine.Frames(1);
  // After both undos no list in the room holds the first theme's models, so they must be gone by
  // the end of the session, while the built ones must survive it.
  for (const auto& gone : first) EXPECT_FALSE(gone) << "the first theme's models were destroyed";
  for (const auto& shown : built) EXPECT_TRUE(shown && shown->activeSelf()) << "the built models stay";
}

TEST_F(FurnitureEditorTest, WithNoFloorAtTheViewCentreAPieceIsMadeWhereTheViewMeetsTheGround) {
  FurnitureEditor* editor = StartSession();
  // The slab is removed at once, not at the end of the frame, so that no later ray can still meet
  // it.
  Engine::DestroyImmediate(GameObject::Find("FloorSlab"));
  CameraController* rig = Client::Instance()->CameraController();
  rig->StartEditingMode(nullptr);
  // Moves the view away from the built tiles. With the slab gone too, the view centre has no floor
  // beneath it.
  rig->transform()->SetPosition({20, 0, 20});
  rig->transform()->SetRotation(Engine::Quaternion::Euler(40, 30, 0));
  engine.Frames(1);
  const Engine::Ray view = Camera()->ViewportPointToRay({0.5f, 0.5f, 0});
  // The view has to point downwards, or the division below would give a point behind the camera or
  // none at all.
  ASSERT_LT(view.direction.y, 0);
  // Solves for the point on the view ray where y is 0. From a height of 4 with a direction y of
  // -0.5, the distance is -4 / -0.5 = 8 along the ray.
  const Vector3 ground = view.origin + view.direction * (-view.origin.y / view.direction.y);
  editor->CreateFurnitureAndMove(Item("TVStand"), nullptr);
  ASSERT_NE(editor->TargetObject(), nullptr);
  const Vector3 at = editor->TargetObject()->transform()->position();
  EXPECT_NEAR(at.x, ground.x, 1e-3f);
  EXPECT_NEAR(at.z, ground.z, 1e-3f);
  EXPECT_FALSE(editor->IsRaycastFloor()) << "made, but not placeable off the floor";
}

TEST_F(FurnitureEditorTest, ANewPieceNeverDroppedOnAnotherIsGoneWhenTheSessionEnds) {
  FurnitureEditor* editor = StartSession();
  EditableObject* bed = Place("BedGreen", {3, 0, 3});
  // Place is not used here because it completes the first move, and this test needs a piece that
  // has not yet been dropped.
  editor->CreateFurnitureAndMove(Item("MinimalSofa"), nullptr);
  Engine::Ref<EditableObject> sofa = editor->TargetObject();
  ASSERT_TRUE(sofa);
  sofa->transform()->SetPosition(bed->transform()->position());
  // Called directly so that the overlap is known at once, without waiting for the next Update.
  editor->CheckOverlap();
  ASSERT_TRUE(editor->IsOverLap());
  // With the undo history empty, reverting steps cannot be what removes the sofa; ending the
  // session has to do it.
  editor->EditorUndo().Clear();
  editor->EndFurnitureEdit();
  engine.Frames(1);
  EXPECT_FALSE(sofa);
  EXPECT_EQ(std::count(editor->EditableObjects()->begin(), editor->EditableObjects()->end(), sofa), 0);
  EXPECT_TRUE(bed->gameObject()->activeSelf());
}

TEST_F(FurnitureEditorTest, TheTutorialGuidesAHomeWithoutAMirrorToTheMirrorPage) {
  // The tutorial must be running before the session starts, or the start would not begin the
  // mirror guide.
  TutorialManager::Instance()->StartTutorial();
  FurnitureEditor* editor = StartSession();
  HomeDecorateEditUI* panel = editor->EditUI();
  EXPECT_EQ(panel->CurrentCategoryType(), TrendItemCategoryCodes::Chair);
  EXPECT_TRUE(panel->MirrorGuideShown()) << "another page shows the way to the mirror";
  const std::vector<Engine::Toggle*> tabs = panel->CategoryToggles();
  for (std::size_t i = 0; i < tabs.size(); ++i)
    EXPECT_EQ(tabs[i]->interactable(), HomeDecorateEditUI::categoryOrders[i] == TrendItemCategoryCodes::Mirror) << i;
  panel->ChangeCategory(TrendItemCategoryCodes::Mirror);
  EXPECT_FALSE(panel->MirrorGuideShown()) << "on its page the guide steps aside";
  // Goes by index where ChangeCategory takes a code. The guide returning shows that the first page
  // is not the mirror's.
  panel->SetCategoty(0);
  EXPECT_TRUE(panel->MirrorGuideShown());
  panel->ChangeCategory(TrendItemCategoryCodes::Mirror);
  EXPECT_FALSE(panel->MirrorGuideShown());
  EXPECT_FALSE(panel->MemoCreatorGuideShown());
  editor->EndFurnitureEdit();
  // Changing page would show the guide again if its running flag were still set, so this checks
  // the flag and not just the hidden state.
  panel->SetCategoty(0);
  EXPECT_FALSE(panel->MirrorGuideShown()) << "the guide ends with the session";
  // The tutorial manager is shared, and a tutorial left running would stop touches from selecting
  // anything in later tests.
  TutorialManager::Instance()->SetTutorialStarted(false);
}

// Hand-made structures on the view axis: a room's wall or floor, a door of a door layer.
class FurnitureEditorPickingTest : public FurnitureEditorTest {
 public:
  // Builds the chain that picking climbs: collider, geometry, group, room. The layer alone decides
  // whether the result counts as a wall or a floor. The room is returned because that is the
  // object a pick marks as editable.
  GameObject* Wall(float distance, int layer) {
    GameObject* roomObject = GameObject::Create("Room");
    auto* room = roomObject->AddComponent<ZARARezaz::CellSpaceStructure>();
    GameObject* group = GameObject::Create("Group", roomObject->transform());
    group->AddComponent<ZARARezaz::GroupStructure>();
    room->Groups.emplace_back(group);
    GameObject* geometry = GameObject::Create("Geometry", group->transform());
    geometry->AddComponent<ZARARezaz::GeometryStructure>();
    GameObject* collider = GameObject::Create("Collider", geometry->transform());
    collider->SetLayer(layer);
    collider->transform()->SetPosition(Ahead(distance));
    collider->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    made.emplace_back(roomObject);
    return roomObject;
  }
  // Builds collider, doorway and layer, the two levels a door pick climbs. The layer is returned
  // because the editable component is put there. Its States list stays empty, so a test that
  // applies a theme has to fill it.
  GameObject* Door(float distance, ZARARezaz::DoorwayType type) {
    GameObject* layerObject = GameObject::Create("DoorLayer");
    layerObject->AddComponent<ZARARezaz::SpaceLayerStructure>();
    GameObject* doorway = GameObject::Create("Doorway", layerObject->transform());
    auto record = std::make_shared<ZARARezaz::Doorway>("Door");
    record->type = type;
    doorway->AddComponent<ZARARezaz::DoorwayStructure>()->data = record;
    GameObject* collider = GameObject::Create("Collider", doorway->transform());
    collider->transform()->SetPosition(Ahead(distance));
    collider->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    made.emplace_back(layerObject);
    return layerObject;
  }
  // Destroys at once so that objects from one case are not still on the view axis when the next
  // case touches the same point. References that are already empty are skipped.
  void Clear() {
    for (const auto& object : made)
      if (object) Engine::DestroyImmediate(object.get());
    made.clear();
  }
  std::vector<Engine::Ref<GameObject>> made;
};

TEST_F(FurnitureEditorPickingTest, ATouchPicksASingleDoorAWallInFrontOfAnotherOrAFloor) {
  using ZARARezaz::DoorwayType;
  FurnitureEditor* editor = StartSession();
  const int wall = TileAssembly::kWallLayer;
  const struct {
    const char* name;
    std::function<GameObject*(FurnitureEditorPickingTest&)> build;
    char picked;  // 'D'oor, 'W'all, 'F'loor or '-'
  } cases[] = {
      {"single door", [](auto& t) { return t.Door(5, DoorwayType::SingleDoor); }, 'D'},
      {"entrance before a wall",
       [=](auto& t) {
         t.Wall(9, wall);
         return t.Door(5, DoorwayType::EntranceSingle);
       },
       '-'},
      {"window", [](auto& t) { return t.Door(5, DoorwayType::Window); }, '-'},
      {"one wall alone", [=](auto& t) { return t.Wall(5, wall); }, '-'},
      {"a wall before another",
       [=](auto& t) {
         GameObject* near = t.Wall(5, wall);
         t.Wall(9, wall);
         return near;
       },
       'W'},
      {"a floor", [](auto& t) { return t.Wall(5, kFloor); }, 'F'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Done again for each case, so every touch starts from the same settled view.
    LookUp();
    GameObject* target = c.build(*this);
    TouchAt(Ahead(5));
    EXPECT_EQ(editor->IsSelectDoor(), c.picked == 'D');
    EXPECT_EQ(editor->IsSelectWall(), c.picked == 'W');
    EXPECT_EQ(editor->IsSelectFloor(), c.picked == 'F');
    // One of the three at most should be set, so the first one found is the picked object,
    // whatever its kind.
    const EditableHighlight* picked = editor->SelectedDoor();
    if (!picked) picked = editor->SelectedRoom();
    if (!picked) picked = editor->SelectedFloor();
    if (c.picked != '-') {
      EXPECT_EQ(picked ? picked->gameObject() : nullptr, target);
    }
    // The selection is cleared while its objects still exist, since Clear destroys them next.
    editor->ClearSelectedCellSpace();
    Clear();
  }
}

TEST_F(FurnitureEditorPickingTest, ADoorThemeKeepsTheDoorKindAndItsUndoBringsTheBuiltDoorBack) {
  FurnitureEditor* editor = StartSession();
  LookUp();
  GameObject* layerObject = Door(5, ZARARezaz::DoorwayType::SingleDoor);
  auto* layer = layerObject->GetComponent<ZARARezaz::SpaceLayerStructure>();
  const Engine::Ref<GameObject> built = layerObject->transform()->GetChild(0)->gameObject();
  // ChangeDoor works from the layer's states and not from its children, so the built door has to
  // be listed here to be replaced.
  layer->States = {built};
  TouchAt(Ahead(5));
  ASSERT_TRUE(editor->IsSelectDoor());
  editor->ApplyTheme(HomeBlueprints::kDoorTheme);
  ASSERT_EQ(layer->States.size(), 1u);
  const Engine::Ref<GameObject> themed = layer->States[0];
  ASSERT_NE(themed, built);
  EXPECT_EQ(themed->transform()->localPosition(), built->transform()->localPosition());
  // Says that the kind comes from the replaced door and not from the theme model.
  EXPECT_EQ(themed->GetComponent<ZARARezaz::DoorwayStructure>()->data->type, ZARARezaz::DoorwayType::SingleDoor);
  EXPECT_FALSE(built->activeSelf());
  editor->DoUndo();
  // Allows a frame for the themed door to be destroyed, which the last check relies on.
  engine.Frames(1);
  EXPECT_EQ(layer->States, std::vector<Engine::Ref<GameObject>>{built});
  EXPECT_TRUE(built->activeSelf());
  EXPECT_FALSE(themed);
}

TEST_F(FurnitureEditorPickingTest, WhileATutorialRunsTouchesSelectNothing) {
  FurnitureEditor* editor = StartSession();
  LookUp();
  // Started after the session is open, so the touch alone is under test. The door is built as in
  // the single door case above, where the same touch does select it.
  TutorialManager::Instance()->StartTutorial();
  Door(5, ZARARezaz::DoorwayType::SingleDoor);
  TouchAt(Ahead(5));
  EXPECT_FALSE(editor->IsSelectDoor());
  TutorialManager::Instance()->SetTutorialStarted(false);
}

}  // namespace
}  // namespace Plimora
