#include "plimora/editing/MiboTownEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/ColorDefine.h"
#include "plimora/editing/EditPropsController.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using State = CameraController::CameraState;
using Codes = TownItemCategoryCodes;
using Testing::Json;
using Testing::Reply;

class MiboTownEditorTest : public Testing::MiboTownTest {
 protected:
  static constexpr int kFloor = 8;

  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(kFloor, EditableObject::kFloorLayer));
    backend.Handle("Space/SetTownEditStatus", [](const Dev::RecordedRequest&) { return Reply::Envelope(200, "ok"); });
    // The user's own family, so its refresh keeps the family.
    const Json family = {{"familySeqNo", "77"},
                         {"familyUserCount", "1"},
                         {"familyUserList", Json::array({{{"userSeqNo", std::to_string(kUser)}}})}};
    backend.Handle("Member/GetFamilyUserInformation",
                   [family](const Dev::RecordedRequest&) { return Reply::Envelope(200, "ok", family); });
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ServeTown({"Y", "Y", "Y", "Y"});
    SessionManager::Instance()->SetMode(SessionManager::SessionMode::Single);
    Load("MiboTown", [this] {
      BuildTown();
      for (PlimoraDecorateEditUI* root : LiveObjectsOfType<PlimoraDecorateEditUI>()) {
        editor->_editUI = root->TownDecorateUI();
        GameObject* controls = GameObject::Create("PropsController", root->transform());
        controls->AddComponent<Engine::RectTransform>();
        root->_propsControllerUI = controls->AddComponent<EditPropsController>();
      }
      editor->townEditButton = GameObject::Create("TownEditButton");
    });
    ASSERT_NE(editor->EditUI(), nullptr);
    editor->EditUI()->gameObject()->SetActive(false);  // hidden until a session, as its template has it
    UI::PlimoraUIManager::Instance().RequestGetUI<PlimoraDecorateEditUI>(true);
    ASSERT_TRUE(FramesUntilReply([&] { return editor->LoadedTownData().has_value(); }));
    Rig()->ChangeCameraState(State::Quarter);
  }
  void TearDown() override {
    MemberManager::Instance()->familySeqNo = MemberManager::kNoFamily;
    MiboTownTest::TearDown();
  }

  CameraController* Rig() const { return client->CameraController(); }
  Engine::Camera* Camera() const { return Rig()->camera(); }
  Player* Me() const { return client->Player(); }

  // A prop as its template carries it: a root with an "EditCollider" child whose box floats a little
  // above its base, listed in the editor.
  EditableObject* Prop(const std::string& name, Vector3 at, Codes type = Codes::Prop, bool solid = false,
                       Vector3 size = Vector3::one()) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    auto* box = GameObject::Create(EditableObject::kEditColliderName, root->transform())
                    ->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter({0, 0.1f + size.y / 2, 0});
    auto* prop = root->AddComponent<EditableObject>();
    prop->PropData().Type = static_cast<std::int32_t>(type);
    prop->PropData().IsSolid = solid;
    editor->EditableObjects().emplace_back(prop);
    return prop;
  }
  static Engine::BoxCollider* Floor(Vector3 center = {0, -0.1f, 0}, Vector3 size = {60, 0.2f, 60}) {
    GameObject* slab = GameObject::Create("FloorSlab");
    slab->SetLayer(kFloor);
    slab->transform()->SetPosition(center);
    auto* box = slab->AddComponent<Engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }
  void StartSession(bool interest = false) {
    editor->OnStartEditor(interest);
    ASSERT_TRUE(engine.FramesUntil([this] { return editor->IsEditing(); }));
  }
  std::size_t StatusReports(const char* flag) const {
    std::size_t n = 0;
    for (const auto& sent : backend.Requests("Space/SetTownEditStatus"))
      if (sent.Field("userTownEditYn") == flag) ++n;
    return n;
  }
  void PointAt(Vector3 world) {
    const Vector3 screen = Camera()->WorldToScreenPoint(world);
    Engine::InputDriver::MoveMouse({screen.x, screen.y});
    engine.Frames(1);
  }
  // One drag of the target from where it stands to `world`, then the release.
  void Drag(EditableObject* prop, Vector3 world) {
    editor->SetTargetProp(prop);
    PointAt(prop->transform()->position());
    editor->OnMoveButtonDown();
    PointAt(world);
    editor->UpdateSelectedPropPosition();
    engine.Frames(1);  // the per-frame placement test
    editor->OnMoveButtonUp();
  }
  Engine::GameObject* RecordButton() const {
    ScreenRecorder* recorder = client->Recorder();
    return recorder ? recorder->_recordButton.get() : nullptr;
  }
};

TEST_F(MiboTownEditorTest, ASessionStartsOnlyInTheQuarterViewOneFrameLaterAndOnce) {
  const struct Case {
    State view;
    bool starts;
  } cases[] = {{State::FirstPerson, false}, {State::Back, false}, {State::Quarter, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.view));
    Rig()->ChangeCameraState(c.view);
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
    if (RecordButton()) {
      EXPECT_EQ(RecordButton()->activeSelf(), !c.starts);
    }
    editor->OnStartEditorEvent.Remove(handle);
  }
  ASSERT_TRUE(FramesUntilReply([&] { return StatusReports("Y") > 0; }));
  EXPECT_EQ(StatusReports("Y"), 1u);
}

TEST_F(MiboTownEditorTest, ASessionEndedUnsavedRollsBackAndRemovesWhatWasDeleted) {
  Floor();
  EditableObject* building = Prop("DefaultBuilding", {6, 0, 6}, Codes::Building);
  editor->_defaultObjects = {building};
  EditableObject* bench = Prop("Bench", {-4, 0, 2});
  EditableObject* lamp = Prop("Lamp", {-6, 0, 2});
  const std::size_t listeners = Engine::FindObjectsOfType<Engine::AudioListener>().size();
  ASSERT_NO_FATAL_FAILURE(StartSession());
  const Engine::Quaternion before = bench->transform()->rotation();
  editor->SetTargetProp(bench);
  editor->Rotate();
  Drag(bench, {-2, 0, -2});
  ASSERT_NE(bench->transform()->position(), Vector3(-4, 0, 2));
  building->PrepareDelete();
  lamp->PrepareDelete();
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

// The car follows the road under the player every frame, so only the skateboard is left to the editor.
TEST_F(MiboTownEditorTest, TheSkateboardIsTakenUpAgainAfterTheSessionButOnlyOnce) {
  PlayerController* controller = Me()->playerController.get();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(FramesUntilReply([&] { return Me()->avatar && controller->CurrentAvatar(); }));
  controller->OnSkateBoard(true, false);
  ASSERT_NO_FATAL_FAILURE(StartSession());
  EXPECT_FALSE(controller->IsOnSkate()) << "off while editing";
  editor->OnFinishEditor();
  EXPECT_TRUE(controller->IsOnSkate());
  controller->OnSkateBoard(false, false);
  editor->OnFinishEditor();  // what the next scene load runs
  EXPECT_FALSE(controller->IsOnSkate());
}

TEST_F(MiboTownEditorTest, OnlyTheDecorateButtonOpensThePanelAndTheFamilyGroundGuide) {
  GameObject* guideObject = GameObject::Create("FamilyGroundGuide", editor->EditUI()->transform());
  editor->EditUI()->_familyGroundGuideUI = guideObject->AddComponent<GuideUI>();
  engine.Frames(1);
  for (const bool interest : {true, false}) {
    SCOPED_TRACE(interest ? "interest picker" : "decorate button");
    MemberManager::Instance()->familySeqNo = "77";  // a family without a family ground in the town
    ASSERT_NO_FATAL_FAILURE(StartSession(interest));
    EXPECT_EQ(editor->EditUI()->gameObject()->activeSelf(), !interest);
    EXPECT_EQ(editor->EditUI()->_familyGroundGuideUI->IsFading(), !interest);
    EXPECT_FALSE(Me()->gameObject()->activeSelf());
    editor->OnFinishEditor();
  }
  ASSERT_TRUE(FramesUntilReply([&] { return backend.Requests("Member/GetFamilyUserInformation").size() >= 2; }));
}

TEST_F(MiboTownEditorTest, ATapPicksTheNearestEditableObjectInFrontOfTheFarthestHit) {
  ASSERT_NO_FATAL_FAILURE(StartSession());  // the player, hidden, is out of the way
  PointAt({0, 0, 0});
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
    for (GameObject* object : made) Engine::DestroyImmediate(object);
    editor->EditableObjects().clear();
  }
}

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
  EXPECT_EQ(MiboTownEditor::CalculateSnapVector3({2.12f, 2.13f, -0.6f}, 0.25f, true), Vector3(2.0f, 2.13f, -0.5f));
}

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
    EditableObject* other = Prop("Other", {1 - c.depth, 0, 0}, c.otherType, c.otherSolid);
    target->StartEdit();
    other->StartEdit();
    if (c.otherDeleted) other->PrepareDelete();
    editor->SetTargetProp(target);
    editor->CheckOverlapAndFloor();
    EXPECT_EQ(editor->IsOverlapped(), c.overlapped);
    EXPECT_TRUE(editor->IsRaycastFloor());
    if (!c.targetSolid) {
      EXPECT_EQ(target->Highlighter()->constantColor(),
                c.overlapped ? ColorDefine::MoveDisableColor : ColorDefine::Moveablecolor);
    }
    editor->ClearTargetProp();
    Engine::DestroyImmediate(target->gameObject());
    Engine::DestroyImmediate(other->gameObject());
    editor->EditableObjects().clear();
  }
}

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
    EXPECT_EQ(prop->IsFirstMoveDone(), c.placedAfter);
    EXPECT_FALSE(editor->IsMoving());
    EXPECT_EQ(editor->EditorUndo().undoCnt() - before, c.steps);
    editor->ClearTargetProp();
    Engine::DestroyImmediate(blocker->gameObject());
    Engine::DestroyImmediate(prop->gameObject());
    editor->EditableObjects().clear();
  }
}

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
  engine.Frames(1);
  ASSERT_TRUE(editor->IsOverlapped());
  editor->OnMoveButtonDown();
  editor->OnMoveButtonUp();  // the finger never left the handle
  EXPECT_LT(Engine::Quaternion::Angle(turned->transform()->rotation(), turnedTo), 0.01f);
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 1);
}

TEST_F(MiboTownEditorTest, TheMoveHandleDragsOnlyPastTenPixels) {
  Floor();
  ASSERT_NO_FATAL_FAILURE(StartSession());
  EditPropsController* controls = editor->EditUI()->ParentUI()->PropsControllerUI();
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
    Engine::RectTransform::Of(controls->transform())->SetAnchoredPosition({0, 0});
    const Vector3 handle = controls->MoveButtonScreenPosition();
    Engine::InputDriver::MoveMouse({handle.x, handle.y});
    engine.Frames(1);
    editor->OnMoveButtonDown();
    Engine::InputDriver::MoveMouse({handle.x + c.pixels, handle.y});
    engine.Frames(1);
    const int before = editor->EditorUndo().undoCnt();
    editor->OnMoveButtonPress();
    EXPECT_EQ(editor->IsMoving(), c.drags);
    EXPECT_EQ(editor->EditorUndo().undoCnt() - before, c.drags ? 1 : 0);
    editor->OnMoveButtonPress();  // still the same drag
    EXPECT_EQ(editor->EditorUndo().undoCnt() - before, c.drags ? 1 : 0);
    editor->OnMoveButtonUp();
    editor->ClearTargetProp();
    Engine::DestroyImmediate(prop->gameObject());
    editor->EditableObjects().clear();
  }
}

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
    target->roadEditData.reset();
    if (c.road) {
      target->roadEditData.emplace();
      target->roadEditData->nextDir = Direction::Left;
      if (c.grewFromAnother) target->roadEditData->prevTarget = previous;
    }
    editor->Undo();
    EXPECT_EQ(editor->PrevTarget(), c.prevAfter ? c.prevAfter : target);
    EXPECT_EQ(editor->PrevDir(), c.dirAfter);
    editor->ClearTargetProp();
    Engine::DestroyImmediate(target->gameObject());
  }
}

TEST_F(MiboTownEditorTest, ThePlayerIsPushedOutOfABuildingToItsSpawn) {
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
    controller->MovePosition(Vector3::zero(), Engine::Quaternion::identity(), false);
    engine.Frames(1);
    const Vector3 inside = Me()->transform()->position();
    EditableObject* building = Prop("Building", inside - Vector3(0, 1, 0), c.type, false, {4, 6, 4});
    building->EndEdit();
    if (c.spawnSetting) {
      auto* spawn = GameObject::Create("Spawn", building->transform())->AddComponent<SpawnSetting>();
      spawn->_playerSettingTransform = GameObject::Create("PlayerPose", spawn->transform())->transform();
      spawn->_playerSettingTransform->SetPosition(spawnAt);
    }
    if (c.outdoorPoint)
      GameObject::Create(MiboTownEditor::kOutdoorSpawnPointName, building->transform())->transform()->SetPosition(outdoorAt);
    editor->CheckOverlapPlayerWithProps();
    // Moved by values the player also takes its step of the frame: only x and z are exact.
    const Vector3 at = Me()->transform()->position();
    const Vector3 expected = !c.moved ? inside : c.spawnSetting ? spawnAt : outdoorAt;
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.z, expected.z, 0.01f);
    EXPECT_NEAR(at.y, expected.y, 0.25f);
    if (c.moved && !c.spawnSetting) {
      EXPECT_NEAR(Me()->transform()->rotation().eulerAngles().y, 135.0f, 0.1f);
    }
    EXPECT_FALSE(building->editCollider->activeSelf());
    Engine::DestroyImmediate(building->gameObject());
    editor->EditableObjects().clear();
  }
}

TEST_F(MiboTownEditorTest, WithoutFloorInViewANewPropGoesWhereTheViewMeetsTheGround) {
  const Engine::Ray view = Camera()->ViewportPointToRay({0.5f, 0.5f, 0});
  ASSERT_LT(view.direction.y, 0) << "the quarter view looks down";
  const Vector3 spot = editor->CreationPosition();
  EXPECT_EQ(spot.y, 0);
  // On the view ray up to the grid's rounding, and ahead of the camera.
  const Vector3 fromEye = spot - view.origin;
  const float along = Vector3::Dot(fromEye, view.direction);
  EXPECT_GT(along, 0);
  EXPECT_LT((fromEye - view.direction * along).magnitude(), 0.4f);
  EXPECT_EQ(spot, MiboTownEditor::CalculateSnapVector3(spot, 0.25f, false)) << "on the grid";
}

}  // namespace
}  // namespace Plimora
