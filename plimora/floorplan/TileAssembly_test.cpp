/*
 * Writes small floor plans as text, builds them through AssembleTiles and checks the objects that
 * appear in the scene. Most plans use a scale of 100, so plan coordinates read as centimetres and
 * the expected positions as metres. Helpers find the shell's root by name and walk from there to
 * its cells, layers and states, so they can be used only after a build that succeeded. Tests that
 * build several plans in a loop destroy the old root first, or the search by name could return the
 * earlier home. The last test goes on to the exits, which depend on the entrances found in the
 * finished shell.
 */
#include "plimora/floorplan/TileAssembly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "plimora/editing/HomeExit.h"
#include "plimora/floorplan/FloorplanTesting.h"
#include "plimora/floorplan/TestPlan.h"
#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/DoorwayStructure.h"
#include "plimora/space/GroupStructure.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/PrimalSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"
#include "plimora/space/State.h"
#include "plimora/space/UtilEncryption.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using ZARARezaz::DoorwayType;

// Positions pass through division, rotation and the shift of the root, so they are compared with a
// tolerance and not exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Each reference must still point to a living object, as it is followed unchecked.
std::vector<std::string> Names(const std::vector<Engine::Ref<GameObject>>& objects) {
  std::vector<std::string> names;
  for (const auto& object : objects) names.push_back(object->name());
  return names;
}

// Meant for pieces that carry a doorway record; without one the lookup would follow a null
// pointer.
DoorwayType KindOf(const GameObject* piece) { return piece->GetComponent<ZARARezaz::DoorwayStructure>()->data->type; }

// GoogleTest makes a new fixture for each test, so each starts with its own home and its own
// TileAssembly. Both are created after the base class has been set up, because member initialisers
// run after the base constructor.
class TileAssemblyTest : public Testing::FloorplanTest {
 protected:
  Engine::Status Build(const TestPlan& plan, std::optional<std::string_view> key = std::nullopt) {
    // With a key, the plan is encrypted before it is written, and the same key goes to the loader,
    // so the whole reading path is covered.
    const std::string text = key ? ZARARezaz::UtilEncryption::EncryptPython(plan.Text(), *key) : plan.Text();
    return BuildFile(Write("plan.plf", text), key);
  }
  Engine::Status BuildFile(const std::filesystem::path& file, std::optional<std::string_view> key = std::nullopt) {
    // The parent must be set before the build, since the shell's root is hung under it.
    shell->LoadParent = home;
    return shell->AssembleTiles(file, "StyleSet/01/", key);
  }
  // Null as long as nothing has been built, which the refusal test relies on.
  GameObject* Root() const { return GameObject::Find("XRSpace"); }
  // The layer objects of MultiLayeredSpace, in list order.
  std::vector<Engine::Ref<GameObject>> Layers() const {
    return Root()
        ->transform()
        ->Find("MultiLayeredSpace")
        ->gameObject()
        ->GetComponent<ZARARezaz::MultiLayeredSpaceStructure>()
        ->SpaceLayers;
  }
  std::vector<Engine::Ref<GameObject>> Cells() const {
    return Root()
        ->transform()
        ->Find("PrimalSpace")
        ->gameObject()
        ->GetComponent<ZARARezaz::PrimalSpaceStructure>()
        ->CellSpaces;
  }
  std::vector<Engine::Ref<GameObject>> States(const GameObject* layer) const {
    return layer->GetComponent<ZARARezaz::SpaceLayerStructure>()->States;
  }
  // The finished root has been moved to centre the home. Going back into its space gives positions
  // that can be read straight from the plan: (-200, 100) becomes (-2, 0, 1).
  Vector3 InRoot(const GameObject* object) const {
    return Root()->transform()->InverseTransformPoint(object->transform()->position());
  }

  GameObject* home = GameObject::Create("Home");
  TileAssembly* shell = GameObject::Create("HomeManager")->AddComponent<TileAssembly>();
};

TEST_F(TileAssemblyTest, TheShellHasTheSpaceHierarchyWithOneCellPerRunOfARoomsWalls) {
  TestPlan plan(100);
  // Four walls in the room order "00", "00", "kitchen", "00", so the room that comes back must get
  // a second cell.
  plan.Wall("a", "00", {-100, 100}, {-300, 100}).Wall("b", "00", {-300, 100}, {-300, 300});
  plan.Wall("c", "kitchen", {-300, 300}, {-100, 300}).Wall("d", "00", {-100, 300}, {-100, 100});
  // The second code differs from the single door's only in its capital letters, which is enough to
  // make it unknown: it must be logged and get no layer.
  plan.Door("d1", "#969696", {-150, 100}, {1, 0}, 1).Door("d2", "#FF3C80", {-150, 300}, {1, 0}, 1);
  plan.Door("d3", "#333333", {-100, 150}, {0, 1}, 2);
  Engine::LogCapture log;
  // The one build here that uses an encrypted plan.
  ASSERT_TRUE(Build(plan, "home-key").ok());
  GameObject* root = Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform()->parent(), home->transform());
  auto* space = root->GetComponent<ZARARezaz::XRSpaceStructure>();
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->PrimalSpace->name(), "PrimalSpace");
  EXPECT_EQ(Names(space->MultiLayeredSpaces), std::vector<std::string>{"MultiLayeredSpace"});
  // The floor comes last because its cell is added after those of the walls.
  EXPECT_EQ(Names(Cells()), (std::vector<std::string>{"00", "kitchen", "00", "FloorGroup"}));
  // Walls a and b share the first cell.
  EXPECT_EQ(Cells()[0]->GetComponent<ZARARezaz::CellSpaceStructure>()->Groups.size(), 2u);
  // The furniture layer is there before any doorway, and the doorway layers follow in plan order.
  EXPECT_EQ(Names(Layers()), (std::vector<std::string>{"Furnitures", "GlassGroup", "WindowGroup"}));
  EXPECT_EQ(shell->FurnituresObj(), Layers()[0].get());
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Doorway is defined but cannot identify types"));
  EXPECT_EQ(shell->plf->walls.size(), 4u);
}

TEST_F(TileAssemblyTest, AWallGetsOneTilePerWholeMetreAndARestTile) {
  // A length with a rest, a whole length, and one shorter than a tile, where the rest tile is the
  // only one.
  const struct Case {
    float length;  // metres, along +z
    std::vector<float> tiles;
    float restScale;  // 0: no rest tile
  } cases[] = {{3.4f, {0, 1, 2, 3}, 0.4f}, {3.0f, {0, 1, 2}, 0}, {0.6f, {0}, 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // Removed at once and not at the end of the frame, so that the search by name cannot find the
    // old shell.
    if (GameObject* old = Root()) Engine::DestroyImmediate(old);
    TestPlan plan(100);
    // The length is turned back into plan units: 3.4 metres run from z = 100 to 440.
    plan.Wall("w", "r", {-100, 100}, {-100, 100 + 100 * c.length}, "#646464");
    ASSERT_TRUE(Build(plan).ok());
    const GameObject* group = Cells()[0]->GetComponent<ZARARezaz::CellSpaceStructure>()->Groups[0].get();
    const auto* wall = group->GetComponent<ZARARezaz::GroupStructure>();
    EXPECT_NEAR(wall->length, c.length, 1e-5f);
    EXPECT_EQ(wall->wallType, "#646464");
    ASSERT_EQ(wall->Geometries.size(), c.tiles.size());
    for (std::size_t i = 0; i < c.tiles.size(); ++i) {
      const GameObject* tile = wall->Geometries[i].get();
      EXPECT_EQ(tile->name(), "InnerWall");
      EXPECT_EQ(tile->layer(), 15);
      // The local offset shows the spacing within the group, and the check after it shows that the
      // group was turned and placed as well.
      ExpectNear(tile->transform()->localPosition(), {c.tiles[i], 0, 0});
      // The group turns its +x onto the wall's direction, here +z.
      ExpectNear(InRoot(tile), Vector3(-1, 0, 1 + c.tiles[i]));
      // Only the last tile may be a rest tile, and only in the cases that expect one.
      const bool rest = c.restScale > 0 && i + 1 == c.tiles.size();
      EXPECT_NEAR(tile->transform()->localScale().x, rest ? c.restScale : 1, 1e-5f);
      EXPECT_EQ(tile->transform()->localScale().z, 0.5f);
    }
  }
}

// Checks, for each colour code, the template chosen, the number of pieces, their places and the
// width of the first. Each door is 3 metres long, which accounts for the scales of 1.5 and 3;
// sliding doors ignore the length and go by their door count.
TEST_F(TileAssemblyTest, DoorwaysAreBuiltByTheirCodeWithSlidingPiecesByDoorCount) {
  const struct Case {
    const char* code;
    int doorCnt;
    bool entrance;
    const char* group;
    std::vector<DoorwayType> kinds;
    std::vector<float> offsets;  // along the group's x
    float scaleX;                // of the first piece
  } cases[] = {
      {"#0a3c80", 3, false, "SlidingDoorGroup", {DoorwayType::SlidingDoor2M, DoorwayType::SlidingDoor}, {0, 2}, 1},
      {"#0a3c80", 2, true, "SlidingDoorGroup", {DoorwayType::EntranceSliding2M}, {0}, 1},
      {"#0a3c80", 1, false, "SlidingDoorGroup", {DoorwayType::SlidingDoor2M}, {0}, 0.5f},
      {"#0a3c80", 0, false, "SlidingDoorGroup", {}, {}, 0},
      {"#ff3c80", 1, true, "SingleDoorGroup", {DoorwayType::EntranceSingle}, {0}, 1},
      {"#ff3c80", 1, false, "SingleDoorGroup", {DoorwayType::SingleDoor}, {0}, 1},
      {"#643c80", 1, true, "DoubleDoorGroup", {DoorwayType::EntranceDouble}, {0}, 1.5f},
      {"#333333", 1, false, "WindowGroup", {DoorwayType::Window}, {0}, 1.5f},
      {"#969696", 1, false, "GlassGroup", {DoorwayType::Glasses}, {0}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " x" + std::to_string(c.doorCnt));
    if (GameObject* old = Root()) Engine::DestroyImmediate(old);
    TestPlan plan(100);
    plan.Wall("w", "r", {-100, 100}, {-600, 100});
    // The orientation is +z, so offsets along the group's x axis must show up as z in the root's
    // space.
    plan.Door("o", c.code, {-200, 100}, {0, 1}, 3, c.doorCnt, c.entrance);
    ASSERT_TRUE(Build(plan).ok());
    // The furniture layer and the one doorway group, which is there even when the door count is 0.
    ASSERT_EQ(Layers().size(), 2u);
    const GameObject* group = Layers()[1].get();
    EXPECT_EQ(group->name(), c.group);
    const auto states = States(group);
    ASSERT_EQ(states.size(), c.kinds.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
      EXPECT_EQ(KindOf(states[i].get()), c.kinds[i]);
      // Each doorway runs along its orientation, +z here, from its anchor (-2, 0, 1).
      ExpectNear(InRoot(states[i].get()), Vector3(-2, 0, 1 + c.offsets[i]));
    }
    // A door count of 0 lays no piece, so there is no scale to look at.
    if (!states.empty()) {
      EXPECT_NEAR(states[0]->transform()->localScale().x, c.scaleX, 1e-5f);
    }
    // Reads the list as AssembleDoorways left it, where a sliding entrance counts once, as its
    // group, however many pieces it has.
    EXPECT_EQ(shell->TEST_GoEntrance().size(), c.entrance ? 1u : 0u);
  }
}

TEST_F(TileAssemblyTest, TheFloorGridCoversTheWallsWithItsMarginAndRaisesItsBorderTiles) {
  // Walls of 3.3 and 3 metres along x, each with a margin of 2, test a broken and a whole width:
  // 18 and 15 tiles.
  const struct Case {
    float farX;  // plan x of the far wall end: X = 5.3 or 5
    int columns;
  } cases[] = {{-430, 6}, {-400, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.farX);
    if (GameObject* old = Root()) Engine::DestroyImmediate(old);
    TestPlan plan(100);
    plan.Wall("w", "r", {-100, 100}, {c.farX, 200});  // Z = 1 + 2 = 3: rows 0 to 2
    ASSERT_TRUE(Build(plan).ok());
    ExpectNear(shell->TEST_Margin(), {2, 0, 2});
    const GameObject* sub = Root()->transform()->Find("PrimalSpace/FloorGroup/SubGroup")->gameObject();
    const auto& tiles = sub->GetComponent<ZARARezaz::GroupStructure>()->Geometries;
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(c.columns * 3));
    for (int i = 0; i < c.columns; ++i) {
      for (int j = 0; j < 3; ++j) {
        // Follows the order in which SetFloor lays the tiles, column by column with three rows in
        // each.
        const GameObject* tile = tiles[static_cast<std::size_t>(i * 3 + j)].get();
        EXPECT_EQ(tile->name(), "floor");
        // Half the margin of 2 puts the first tile one metre in on both axes.
        ExpectNear(tile->transform()->localPosition(), {-(i + 1.0f), 0, j + 1.0f});
        const auto* box = tile->transform()->GetChild(0)->gameObject()->GetComponent<Engine::BoxCollider>();
        const bool border = i == 0 || j == 0 || i == 5;  // no column or row reaches 3 or a whole X of 5
        // Tiles that are not raised must keep the template's thin collider, 0.1 high.
        EXPECT_EQ(box->size(), border ? Vector3(1, 2, 1) : Vector3(1, 0.1f, 1)) << i << "," << j;
      }
    }
  }
}

// The walls form a square from 1 to 5 metres, so their middle is (-3, 0, 3) in the root's space,
// and that point has to land on (1, 0, -1).
TEST_F(TileAssemblyTest, TheRootIsMovedSoThatTheWallsMiddleSitsNearOneZeroMinusOne) {
  TestPlan plan(100);
  plan.Wall("a", "r", {-100, 100}, {-500, 100}).Wall("b", "r", {-500, 100}, {-500, 500});
  plan.Wall("c", "r", {-500, 500}, {-100, 500}).Wall("d", "r", {-100, 500}, {-100, 100});
  ASSERT_TRUE(Build(plan).ok());
  ExpectNear(Root()->transform()->position(), shell->movedCenter);
  ExpectNear(Root()->transform()->TransformPoint({-3, 0, 3}), {1, 0, -1});
  // The bounds stay in plan units, and x is counted as positive although the walls lie at negative
  // x.
  EXPECT_EQ(shell->GetFloorBounds()[0], Vector3(100, 0, 100));
  EXPECT_EQ(shell->GetFloorBounds()[1], Vector3(500, 0, 500));
}

// Each text can be written to a file but gives no usable shell: the scale is missing, not positive
// or beyond the range of a float, a coordinate is too far out, or the plan would need a huge
// number of objects. The floor case alone spans 198 by 198 metres, over 39000 tiles, and the
// repeat counts are two thousand million.
TEST_F(TileAssemblyTest, AFileThatCannotBuildABoundedShellIsRefusedBeforeAnyObjectIsMade) {
  const std::string wall = R"("walls":[{"wallID":"w","room":"r","startPos":[-100,0,100],"endPos":[-200,0,100]}])";
  const struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"scale 0", R"({"format":"pspace","scale":0,)" + wall + "}"},
      {"negative scale", R"({"format":"pspace","scale":-2,)" + wall + "}"},
      {"no scale", R"({"format":"pspace",)" + wall + "}"},
      {"scale too large for a float", R"({"format":"pspace","scale":1e60,)" + wall + "}"},
      {"far wall", R"({"format":"pspace","scale":1,"walls":[{"wallID":"w","startPos":[-1e7,0,0],"endPos":[0,0,0]}]})"},
      {"huge floor",
       R"({"format":"pspace","scale":1,"walls":[{"wallID":"w","startPos":[-199,0,1],"endPos":[-1,0,199]}]})"},
      {"endless sliding door", TestPlan(100).Door("o", "#0a3c80", {0, 0}, {1, 0}, 1, 2000000000).Text()},
      {"endless kitchen run",
       TestPlan(1).Wall("w", "r", {-1, 1}, {-9, 1}).Symbol("k", "r", "#ffff00", {-1, 1}, 2000000000, 10).Text()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Status built = BuildFile(Write("bad.svg", c.text));
    EXPECT_FALSE(built.ok());
    // No root and no child under home: the refusal has to come before the first object. This also
    // lets the cases share one scene without clearing it in between.
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(home->transform()->childCount(), 0);
  }
  // A file that is not there has a status code of its own, so callers can tell it from a plan that
  // was refused.
  EXPECT_EQ(BuildFile(folder.path() / "missing.svg").code(), Engine::StatusCode::NotFound);
  EXPECT_EQ(Root(), nullptr);
}

TEST_F(TileAssemblyTest, ExitsStandAtTheEntrancesFacingTheWallsAndARerunLeavesOneSet) {
  // The doors are laid in both directions along x while the walls stay on the -x side, so in one
  // of the two passes the exits have to be turned round.
  for (float orientation : {1.0f, -1.0f}) {
    SCOPED_TRACE(orientation);
    if (GameObject* old = Root()) Engine::DestroyImmediate(old);
    TestPlan plan(100);
    // The walls lie toward -x of the doors only; an exit looking along +x sees none.
    plan.Wall("w", "r", {-400, 100}, {-900, 100}).Wall("v", "r", {-400, 400}, {-900, 400});
    // The single door comes first in the plan and so in the entrance list; the index checks below
    // depend on this order.
    plan.Door("single", "#ff3c80", {-100, 100}, {orientation, 0}, 1, 1, true);
    plan.Door("double", "#643c80", {-100, 400}, {orientation, 0}, 2, 1, true);
    ASSERT_TRUE(Build(plan).ok());
    // Needed before SetExit, which takes its entrances from this list.
    shell->AssginGoEntrance(home->transform());
    ASSERT_EQ(shell->TEST_GoEntrance().size(), 2u);
    ASSERT_TRUE(shell->SetExit().ok());
    // The second call must replace the exits of the first, not add to them.
    ASSERT_TRUE(shell->SetExit().ok());
    // Destroyed objects go only when a frame has run; counted earlier, the old exits would still
    // be found.
    engine.Frames(1);
    // In the second pass this also covers the exits of the first, which are not under the
    // destroyed root and are removed only by SetExit.
    EXPECT_EQ(Engine::FindObjectsOfType<HomeExit>().size(), 2u);
    ASSERT_EQ(shell->Exits().size(), 2u);
    const GameObject* doubleDoor = shell->TEST_GoEntrance()[1].get();
    for (const auto& exit : shell->Exits()) {
      const Engine::Transform* w = exit->transform();
      EXPECT_EQ(w->parent(), nullptr);
      ExpectNear(w->forward(), {-1, 0, 0});
      // The ray starts two metres above the exit and tests layer 15 alone, so only a wall tile can
      // be hit, not the floor's border.
      EXPECT_TRUE(Engine::Physics::Raycast(w->position() + Vector3(0, 2, 0), w->forward(), 100, 1 << 15));
    }
    // The single door sets the entrance transform; the double door after it must leave it alone.
    EXPECT_EQ(shell->EntranceTransform(), shell->Exits()[0]->transform());
    // TransformPoint applies the door's own scale, as the exit's local offset did while it hung
    // under the door.
    ExpectNear(shell->Exits()[1]->transform()->position(), doubleDoor->transform()->TransformPoint({1.5f, 0.2f, 0}));
  }
}

}  // namespace
}  // namespace Plimora
