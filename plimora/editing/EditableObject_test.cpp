/*
 * Drives editable objects through real physics frames and checks what they report about contacts,
 * stacking, road joints, outline and floor height. The tests share a fixture that builds a root
 * with an edit collider child and places plain boxes for it to touch. Most tests run a table of
 * cases, each naming itself in the failure trace. Contact tests must select the object, start
 * editing and then let frames pass before they read results, because contacts arrive from the
 * physics step; stacking and road sweeps query directly and need no frames.
 */
#include "plimora/editing/EditableObject.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/render/Highlighter.h"
#include "plimora/core/ColorDefine.h"
#include "plimora/editing/EditableObjectTesting.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using Testing::EditableObjectTest;
constexpr std::int32_t kRoad = 2804;

// Roads and props follow opposite rules: a road is blocked by a trigger, which is what another
// edit collider looks like, and a prop by a solid. Floor contacts go to a list of their own and do
// not block, and the player's tag exempts a collider that would otherwise stop a prop.
TEST_F(EditableObjectTest, WhatTouchesTheEditColliderDecidesWhetherItMayBePlaced) {
  struct Case {
    const char* what;
    bool road;
    int layer;
    bool trigger;
    const char* tag;
    bool canPlace;
    bool onFloorList;
  };
  const Case cases[] = {
      {"a road on another edit collider", true, 0, true, "Untagged", false, false},
      {"a road on a solid", true, 0, false, "Untagged", true, false},
      {"a prop on another edit collider", false, 0, true, "Untagged", true, false},
      {"a prop on a solid", false, 0, false, "Untagged", false, false},
      {"a prop on the floor", false, kFloor, false, "Untagged", true, true},
      {"a prop on the player", false, 0, false, "Player", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditableObject* object = Make("Object", {.type = c.road ? kRoad : 0});
    // Two unit boxes with centres 0.5 apart overlap by half, so contact is beyond doubt in each
    // case.
    Engine::BoxCollider* other = Box("Other", Vector3(0.5f, 0, 0), Vector3::one(), c.layer, c.trigger);
    other->gameObject()->SetTag(c.tag);
    // These frames run with the boxes already overlapping but the object neither selected nor in
    // edit mode, so the lists must stay empty.
    engine.Frames(3);
    EXPECT_TRUE(object->StayCols().empty() && object->StayFloorCols().empty()) << "nothing counts unselected";
    object->Selected();
    object->StartEdit();
    engine.Frames(3);
    EXPECT_EQ(object->CanPlace(), c.canPlace);
    EXPECT_EQ(object->StayFloorCols().size(), c.onFloorList ? 1u : 0u);
    // The box is switched off where it stands, so the lists have to drop a collider that vanishes
    // as well as one that moves away.
    other->gameObject()->SetActive(false);
    engine.Frames(3);
    EXPECT_TRUE(object->StayCols().empty() && object->StayFloorCols().empty()) << "an exit removes it";
    // Each case builds its objects in the same place, so leftovers would touch the next case's
    // edit collider.
    Engine::DestroyImmediate(object->gameObject());
    Engine::DestroyImmediate(other->gameObject());
  }
}

TEST_F(EditableObjectTest, HangersMustNotTouchTheFloorAndNothingMayReachIntoAWall) {
  struct Case {
    const char* what;
    bool hanger;
    int layer;
    // Both boxes are 1 wide, so the overlap is 1 minus the offset: 0.5 counts as deep in the wall,
    // while the 0.02 left at 0.98 is tolerated.
    float offset;  // of the touching box's centre along x
    bool special;
  };
  const Case cases[] = {
      {"a hanger on the floor", true, kFloor, 0.5f, true},
      {"a normal item on the floor", false, kFloor, 0.5f, false},
      {"deep in a wall", false, kWall, 0.5f, true},
      {"grazing a wall", false, kWall, 0.98f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditableObject* object = Make("Object", {});
    object->_data->canHanger = c.hanger;
    Engine::BoxCollider* other = Box("Other", Vector3(c.offset, 0, 0), Vector3::one(), c.layer);
    object->Selected();
    object->StartEdit();
    engine.Frames(4);
    EXPECT_EQ(object->IsSpecialOverlap(), c.special);
    object->EndEdit();
    // No frame runs after EndEdit and the box still touches, so the flag must be cleared by
    // EndEdit itself.
    EXPECT_FALSE(object->IsSpecialOverlap());
    Engine::DestroyImmediate(object->gameObject());
    Engine::DestroyImmediate(other->gameObject());
  }
}

// Each refused case changes one condition of the accepted one: solidity, slope, ownership or the
// ignored target.
TEST_F(EditableObjectTest, AnObjectIsStackedOnlyOnAFlatTopOfAnotherSolidObject) {
  struct Case {
    const char* what;
    bool solid;
    float tilt;
    bool belowIsChild;
    bool ignored;
    bool stacked;
  };
  const Case cases[] = {
      {"flat solid top", true, 0, false, false, true},
      {"non-solid object", false, 0, false, false, false},
      {"sloped top", true, 20, false, false, false},
      {"its own child", true, 0, true, false, false},
      {"the ignored target", true, 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::GameObject* room = Engine::GameObject::Create("Room");
    // The box centre of 0.5 puts the pivot at the bottom of the vase. The ray starts at its top, y
    // = 4, and meets the table top at 1, so a stacked vase ends with its pivot at y = 1 and a
    // refused one stays at 3.
    EditableObject* moved = Make("Vase", {.position = Vector3(0, 3, 0), .center = Vector3(0, 0.5f, 0), .parent = room->transform()});
    EditableObject* below = Make("Table", {.size = Vector3(2, 1, 2), .center = Vector3(0, 0.5f, 0), .solid = c.solid,
                                           .parent = c.belowIsChild ? moved->transform() : nullptr});
    if (c.belowIsChild) below->transform()->SetPosition(Vector3::zero());
    below->transform()->SetEulerAngles(Vector3(0, 0, c.tilt));
    moved->UpdatePutup(c.ignored ? below : nullptr);
    EXPECT_EQ(moved->transform()->parent(), c.stacked ? below->transform() : room->transform());
    EXPECT_FLOAT_EQ(moved->transform()->position().y, c.stacked ? 1.0f : 3.0f);
    if (c.stacked) {
      moved->PrepareSave();
      EXPECT_EQ(moved->transform()->parent(), room->transform()) << "saved flat under its own parent";
      EXPECT_FLOAT_EQ(moved->transform()->position().y, 1.0f);
    }
    // As the vase's child the table is destroyed along with the room; otherwise it has no parent
    // and survives. The reference tells the two apart, so the table is not destroyed twice.
    const Engine::Ref<EditableObject> left(below);
    Engine::DestroyImmediate(room);
    if (left) Engine::DestroyImmediate(left->gameObject());
  }
}

// Covers the uneven treatment of a centred box: flat in x it counts as Right, but with an x size
// it has no side. A centre raised only in y is not centred, and a box without x and z size is
// ignored.
TEST_F(EditableObjectTest, AConnectColliderNamesItsSideByWhereItSits) {
  struct Case {
    Vector3 center, size;
    Direction side;  // None: ignored
  };
  const Case cases[] = {
      {{0, 0, 1}, {1, 0.1f, 0.1f}, Direction::Down},  {{0, 0, -1}, {1, 0.1f, 0.1f}, Direction::Up},
      {{0, 0, 0}, {1, 0.1f, 0.1f}, Direction::None},  {{-1, 0, 0}, {0, 1, 1}, Direction::Right},
      {{0, 0, 0}, {0, 1, 1}, Direction::Right},       {{1, 0, 0}, {0, 1, 1}, Direction::Left},
      {{0, 1, 0}, {0, 1, 1}, Direction::None},        {{1, 0, 0}, {0, 1, 0}, Direction::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.center.x) + "," + std::to_string(c.center.z) + " size x " + std::to_string(c.size.x));
    EditableObject* road = Make("Road", {.type = kRoad});
    auto* joint = Engine::GameObject::Create("Joint", road->transform())->AddComponent<Engine::BoxCollider>();
    joint->SetCenter(c.center);
    joint->SetSize(c.size);
    road->SetRoadVector(RoadEditType::BType, *joint);
    if (c.side == Direction::None) {
      // The road data is created only when a side is stored, so an ignored joint must leave it
      // empty.
      EXPECT_FALSE(road->roadEditData.has_value());
    } else {
      ASSERT_TRUE(road->roadEditData.has_value());
      EXPECT_EQ(road->roadEditData->roadTypeDic.at(c.side), RoadEditType::BType);
      EXPECT_EQ(road->roadEditData->roadColiderDic.at(c.side).get(), joint);
    }
    Engine::DestroyImmediate(road->gameObject());
  }
}

TEST_F(EditableObjectTest, ConnectCollidersAreFoundByNameAndTheFirstOfASideStays) {
  EditableObject* road = Make("Road", {.type = kRoad});
  auto joint = [&](const char* name, Vector3 center) {
    auto* box = Engine::GameObject::Create(name, road->transform())->AddComponent<Engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(Vector3(1, 0.1f, 0.1f));
    return box;
  };
  Engine::BoxCollider* first = joint("ConnectCollider_A_1", Vector3(0, 0, 1));
  // Sits on the same side as the first joint, so neither its type nor its collider may replace
  // what is stored.
  joint("ConnectCollider_C_2", Vector3(0, 0, 1));
  Engine::BoxCollider* up = joint("ConnectCollider_B_3", Vector3(0, 0, -1));
  // By position this would be an Up joint; only its name keeps it out.
  joint("Decoration", Vector3(0, 0, -2));
  ASSERT_TRUE(road->SetTargetConnectCollider());
  EXPECT_EQ(road->roadEditData->roadTypeDic,
            (std::map<Direction, RoadEditType>{{Direction::Up, RoadEditType::BType}, {Direction::Down, RoadEditType::AType}}));
  EXPECT_EQ(road->roadEditData->roadColiderDic.at(Direction::Down).get(), first);
  EXPECT_EQ(road->roadEditData->roadColiderDic.at(Direction::Up).get(), up);
  EXPECT_FALSE(Make("Plain", {})->SetTargetConnectCollider());
}

TEST_F(EditableObjectTest, OnlyAnotherPieceOfTheTownEditorBlocksTheSideARoadWouldGrowTo) {
  auto* editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<MiboTownEditor>();
  EditableObject* road = Make("Road", {.size = Vector3(2, 0.2f, 2), .type = kRoad});
  EditableObject* neighbour = Make("Neighbour", {.position = Vector3(3, 0, 0), .size = Vector3(2, 0.2f, 2), .type = kRoad});
  // The lamp begins at z = 2.5 and the road's sweep reaches z = 3, so it is hit but does not
  // block, being absent from the editor's list.
  Box("Lamp", Vector3(0, 0, 3), Vector3(1, 1, 1));
  editor->EditableObjects() = {road, neighbour};
  EXPECT_TRUE(road->CheckAroundOverlap(Direction::Left)) << "+x holds a listed piece";
  EXPECT_FALSE(road->CheckAroundOverlap(Direction::Right));
  EXPECT_FALSE(road->CheckAroundOverlap(Direction::Down)) << "an ordinary collider does not block";
  EXPECT_FALSE(road->CheckAroundOverlap(Direction::Create));
  // The neighbour stays where it is and only leaves the list, which shows that the list and not
  // the geometry decides.
  editor->EditableObjects() = {road};
  EXPECT_FALSE(road->CheckAroundOverlap(Direction::Left));
}

TEST_F(EditableObjectTest, TheOutlineShowsWhetherTheObjectMayStay) {
  EditableObject* object = Make("Object", {});
  Engine::Highlighter* outline = object->Highlighter();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->constantColor(), ColorDefine::HighlightColor);
  EXPECT_TRUE(outline->occluder());
  object->ChangeToMoveDisableMaterial();
  EXPECT_EQ(outline->constantColor(), ColorDefine::MoveDisableColor);
  object->ChangeToMoveableMaterial();
  EXPECT_EQ(outline->constantColor(), ColorDefine::Moveablecolor);
  // Index 7 is expected to give plain red, while index 1 takes its colour from InputErrorColor.
  object->ChangeToRoadEducationErrorMaterial(7);
  EXPECT_EQ(outline->constantColor(), Engine::Color(1, 0, 0, 1));
  object->ChangeToRoadEducationErrorMaterial(1);
  EXPECT_EQ(outline->constantColor(), ColorDefine::InputErrorColor(1));
  object->StartEdit();
  EXPECT_TRUE(outline->overlay());
  // The type changes during the edit session, so EndEdit has to apply the road's tag and outline
  // from the current type.
  object->_propClientData.Type = kRoad;
  object->EndEdit();
  EXPECT_FALSE(outline->overlay());
  EXPECT_FALSE(outline->occluder()) << "roads are tagged and drawn without occluding";
  EXPECT_EQ(object->gameObject()->tag(), "Road");

  // Preparing a delete only marks and hides the object, which is why ResetDelete can bring the
  // same one back.
  object->PrepareDelete();
  EXPECT_TRUE(object->CanDelete());
  EXPECT_FALSE(object->gameObject()->activeSelf());
  object->ResetDelete();
  EXPECT_FALSE(object->CanDelete());
  EXPECT_TRUE(object->gameObject()->activeSelf());
}

TEST_F(EditableObjectTest, ANewObjectSettlesOntoTheFloorBelowIt) {
  // Centred at -0.5 with a height of 1, the floor has its top at y = 0.
  Box("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10), kFloor);
  struct Case {
    float y, expected;
  };
  // A chair sunk to -2 is lifted to 0, while one hovering at 2 is left there.
  for (const Case c : {Case{-2, 0}, Case{2, 2}}) {
    SCOPED_TRACE(c.y);
    EditableObject* object = Make("Chair", {.position = Vector3(1, c.y, 1)});
    object->Init(nullptr, std::make_shared<FurnitureItem>());
    EXPECT_FLOAT_EQ(object->transform()->position().y, c.expected);
    // The fixture places the root before adding the component, so the creation pose is the given
    // one, and the lift during Init must not overwrite it.
    EXPECT_EQ(object->InitialPosition(), Vector3(1, c.y, 1)) << "the pose at creation";
    EXPECT_TRUE(object->gameObject()->GetComponent<Engine::Rigidbody>()->isKinematic());
  }
}

}  // namespace
}  // namespace Plimora
