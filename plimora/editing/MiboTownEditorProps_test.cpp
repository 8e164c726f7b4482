/*
 * Checks how the editor creates, numbers, deletes and restores props, using a small scene from the
 * catalogue fixture. Most tests drive the editor and then read back the target, the undo count and
 * which objects are active, while two build a command directly and run it by hand. The editor's
 * object list, its selection and its undo history are shared by the steps within a test, so their
 * order matters. Destroyed objects are followed by one engine frame before the test relies on
 * their being gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "plimora/editing/MiboTownPropData.h"
#include "plimora/editing/CreatePropCommand.h"
#include "plimora/editing/MiboTownCatalogueTesting.h"
#include "plimora/editing/TransformPropCommand.h"

namespace Plimora::Testing {
namespace {

using Engine::Vector3;
using Town = TownItemCategoryCodes;

class MiboTownEditorPropsTest : public MiboTownCatalogueTest {
 protected:
  // Objects holding exactly these placed ids, in the editor's list; apart, so nothing overlaps.
  void Take(const std::vector<std::int32_t>& ids) {
    int n = 0;
    for (std::int32_t id : ids) {
      // Fifty objects fill a row at 10 units apart: number 49 stands at x 490, and number 50
      // starts the next row at x 0, z 10.
      EditableObject* o = Make("Taken", {.position = Vector3(10.0f * (n % 50), -50, 10.0f * (n / 50))});
      ++n;
      o->SetPlacedId(id);
      editor->EditableObjects().emplace_back(o);
    }
  }
  // The end is excluded, so Range(0, 2000, 2) gives the 1,000 even ids from 0 to 1998.
  static std::vector<std::int32_t> Range(std::int32_t from, std::int32_t to, std::int32_t step = 1) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = from; id < to; id += step) ids.push_back(id);
    return ids;
  }
};

TEST_F(MiboTownEditorPropsTest, APlacedIdIsRandomAmongTheThousandSmallestFreeOnes) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> taken;
    std::int32_t low, high;  // both included
    bool oddOnly;
  } cases[] = {
      {"none taken", {}, 0, 999, false},
      {"0 to 999 taken", Range(0, 1000), 1000, 1999, false},
      {"every even id up to 1998 taken", Range(0, 2000, 2), 1, 1999, true},
      {"default objects' -1 ignored", {-1, -100}, 0, 999, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ids of the previous case would count as taken in this one, so its objects and the list
    // entries go first.
    for (const auto& o : editor->EditableObjects()) Engine::Destroy(o->gameObject());
    editor->EditableObjects().clear();
    engine.Frames(1);
    Take(c.taken);
    const std::set<std::int32_t> taken(c.taken.begin(), c.taken.end());
    std::set<std::int32_t> drawn;
    // Every seed gives one draw, which makes the forty samples the same on each run.
    for (int seed = 1; seed <= 40; ++seed) {
      Engine::Random::InitState(seed);
      const std::int32_t id = editor->GeneratePlacedID();
      EXPECT_GE(id, c.low);
      EXPECT_LE(id, c.high);
      EXPECT_EQ(taken.count(id), 0u) << id;
      if (c.oddOnly) {
        EXPECT_EQ(id % 2, 1) << id;
      }
      drawn.insert(id);
    }
    // Forty draws from 1,000 ids repeat less than once on average (780 pairs, each equal once in
    // 1,000), so more than 20 different values leaves ample room.
    EXPECT_GT(drawn.size(), 20u) << "spread over the free ids";
    Engine::Random::InitState(7);
    const std::int32_t first = editor->GeneratePlacedID();
    Engine::Random::InitState(7);
    EXPECT_EQ(editor->GeneratePlacedID(), first) << "a seeded generator repeats";
  }
}

TEST_F(MiboTownEditorPropsTest, ABuildingWithTwoStackedPropsIsDeletedInThreeStepsAndComesBackOnePerUndo) {
  // Parenting to the building is what makes a prop stacked: PrepareDeleteChild finds its props
  // through the transform's children.
  EditableObject* vase = Make("Vase", {.position = Vector3(10, 2, 0), .parent = building->transform()});
  EditableObject* clock = Make("Clock", {.position = Vector3(11, 2, 0), .parent = building->transform()});
  for (EditableObject* o : {building, vase, clock}) {
    // Delete looks for stacked props only on a target whose first move is done.
    o->CompleteFirstMove();
    editor->EditableObjects().emplace_back(o);
  }
  editor->SetTargetProp(building);
  editor->Delete(true);
  // The commands go in as vase, clock, building: children in child order, and the parent last.
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 3);
  EXPECT_EQ(editor->TargetObject(), nullptr);
  for (EditableObject* o : {building, vase, clock}) {
    EXPECT_FALSE(o->gameObject()->activeSelf());
    EXPECT_TRUE(o->CanDelete());
  }
  // Undo takes the newest command first, so the steps run building, clock, vase. Each row also
  // names what must still be hidden after its step.
  struct Step {
    EditableObject* back;
    std::vector<EditableObject*> stillGone;
  } steps[] = {{building, {vase, clock}}, {clock, {vase}}, {vase, {}}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.back->gameObject()->name());
    editor->EditorUndo().Undo();
    // This also needs an active parent, so it would fail for the clock if the building were not
    // back yet.
    EXPECT_TRUE(s.back->gameObject()->activeInHierarchy());
    EXPECT_FALSE(s.back->CanDelete());
    EXPECT_EQ(editor->TargetObject(), s.back);
    for (EditableObject* o : s.stillGone) EXPECT_FALSE(o->gameObject()->activeSelf());
  }
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 0);
}

TEST_F(MiboTownEditorPropsTest, EndingASessionDestroysDeletedPropsAndOnlyDeactivatesDefaultOnes) {
  editor->LoadPlacedObjects(Network::MiboTownServerData{R"({})"});
  EditableObject* lamp = Place(kLamp, Town::Prop, Vector3(1, 0, 1), 5);
  // The raw pointer dangles once the lamp is destroyed; the reference then tests false and can
  // still be asked.
  Engine::Ref<EditableObject> lampRef(lamp);
  int deleted = 0;
  for (EditableObject* o : {lamp, building}) o->OnDeleteEvent.Add([&deleted] { ++deleted; });
  for (EditableObject* o : {lamp, building}) {
    editor->SetTargetProp(o);
    editor->Delete(true);
  }
  editor->EditorUndo().Clear();
  editor->OnFinishEditor();
  engine.Frames(1);
  // The event is raised for both props, whether the object is destroyed or only deactivated.
  EXPECT_EQ(deleted, 2);
  EXPECT_FALSE(lampRef) << "a placed prop is destroyed";
  // The lines below read through the pointer, so the test must stop here if the building is gone.
  ASSERT_TRUE(Engine::Ref<EditableObject>(building));
  EXPECT_FALSE(building->gameObject()->activeSelf());
  EXPECT_FALSE(Listed(building));
  // The road was never deleted, which shows that only deleted props leave the list.
  EXPECT_TRUE(Listed(road));
}

TEST_F(MiboTownEditorPropsTest, UndoingACreationHidesTheNewPropAndSelectsTheOneItReplaced) {
  EditableObject* unplaced = Place(kLamp, Town::Prop, Vector3(1, 0, 1), 1);
  EditableObject* created = Place(kLamp, Town::Prop, Vector3(2, 0, 1), 2);
  unplaced->PrepareDelete();  // the creation put it away
  editor->SetTargetProp(created);
  // The command is run by hand and never enters the editor's history.
  CreatePropCommand step(editor, created, unplaced);
  step.UnExecute();
  EXPECT_FALSE(created->gameObject()->activeSelf());
  EXPECT_TRUE(created->CanDelete());
  EXPECT_TRUE(unplaced->gameObject()->activeSelf());
  EXPECT_EQ(editor->TargetObject(), unplaced);
  // Running it again acts as the redo.
  step.Execute();
  EXPECT_TRUE(created->gameObject()->activeSelf());

  // Without a replaced prop there is nothing to select. The selection is still the unplaced lamp
  // from the undo above, not the created one, so it has to survive.
  CreatePropCommand alone(editor, created, nullptr);
  alone.UnExecute();
  EXPECT_EQ(editor->TargetObject(), unplaced) << "another target is left alone";
  EXPECT_FALSE(created->gameObject()->activeSelf());
}

TEST_F(MiboTownEditorPropsTest, UndoingAMovePutsTheWorldPoseBackAtTheSceneRoot) {
  EditableObject* vase = Make("Vase", {.position = Vector3(3, 0, 3)});
  vase->transform()->SetRotation(Engine::Quaternion::Euler(0, 45, 0));
  // The command must be built before the move, because this is the pose that UnExecute has to
  // restore.
  TransformPropCommand step(editor, vase);
  // The new parent makes the test cover more than the pose: undoing must also detach the vase from
  // the building.
  vase->transform()->SetParent(building->transform(), true);
  vase->transform()->SetPosition(Vector3(10, 4, 0));
  vase->transform()->SetRotation(Engine::Quaternion::identity());
  step.UnExecute();
  EXPECT_EQ(vase->transform()->parent(), nullptr);
  EXPECT_EQ(vase->transform()->position(), Vector3(3, 0, 3));
  EXPECT_EQ(vase->transform()->rotation(), Engine::Quaternion::Euler(0, 45, 0));
  EXPECT_EQ(editor->TargetObject(), vase);
  Engine::Destroy(vase->gameObject());
  engine.Frames(1);
  step.UnExecute();  // the session removed it since: nothing to do
}

// The camera looks straight down from x 2.1, z -3.2. On a 0.25 grid these are 8.4 and -12.8 steps,
// which round to 8 and -13, giving 2 and -3.25. The height is 0.5 on the one-unit-high floor
// centred at 0, and 0 without a floor.
TEST_F(MiboTownEditorPropsTest, ANewPropLandsOnTheGridWhereTheViewMeetsTheFloorOrTheGround) {
  Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<Engine::Camera>();
  eye->transform()->SetPosition(Vector3(2.1f, 10, -3.2f));
  eye->transform()->SetRotation(Engine::Quaternion::Euler(90, 0, 0));  // straight down
  MiboTownPropData lamp(false, static_cast<std::int32_t>(Town::Prop), kLamp);
  struct Case {
    const char* name;
    bool floor;
    Vector3 expected;
  } cases[] = {{"on the floor's top", true, Vector3(2, 0.5f, -3.25f)},
               {"past the floor", false, Vector3(2, 0, -3.25f)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::BoxCollider* floor = c.floor ? Box("Floor", Vector3(0, 0, 0), Vector3(40, 1, 40), kFloor) : nullptr;
    editor->CreatePropObject(lamp, 2803001);
    EditableObject* made = editor->TargetObject();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->position(), c.expected);
    EXPECT_EQ(made->PropIndex(), 2803001);
    // Finishing the first move and clearing the selection keeps the next case from putting this
    // prop away as unplaced.
    made->CompleteFirstMove();
    editor->SetTargetProp(nullptr);
    if (floor) Engine::Destroy(floor->gameObject());
    engine.Frames(1);
  }
}

TEST_F(MiboTownEditorPropsTest, CreatingOverAnUnplacedPropReplacesItAndUndoBringsItBackSelected) {
  MiboTownPropData lamp(false, static_cast<std::int32_t>(Town::Prop), kLamp);
  editor->CreatePropObject(lamp, 11);
  EditableObject* unplaced = editor->TargetObject();
  ASSERT_NE(unplaced, nullptr);
  // The turn and the scale are both changed so the checks below can tell them apart: the turn
  // passes to the next prop, the scale does not.
  unplaced->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 135, 0));
  unplaced->transform()->SetLocalScale(Vector3(2, 2, 2));
  editor->CreatePropObject(lamp, 12);
  EditableObject* second = editor->TargetObject();
  ASSERT_NE(second, unplaced);
  EXPECT_FALSE(unplaced->gameObject()->activeSelf()) << "the unplaced one made way";
  EXPECT_EQ(second->transform()->localRotation(), Engine::Quaternion::Euler(0, 135, 0)) << "it takes the last turn";
  EXPECT_EQ(second->transform()->localScale(), Vector3::one());
  EXPECT_GE(second->PlacedId(), 0);
  // Two creations make two commands; putting the first lamp away adds none of its own.
  EXPECT_EQ(editor->EditorUndo().undoCnt(), 2);
  editor->EditorUndo().Undo();
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_TRUE(unplaced->gameObject()->activeSelf());
  EXPECT_EQ(editor->TargetObject(), unplaced);
}

}  // namespace
}  // namespace Plimora::Testing
