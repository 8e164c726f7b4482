/*
 * Checks how FurnitureManager turns a plan's symbols into placed objects, from rounding a symbol's
 * centre up to furnishing a whole home. The end-to-end tests write a plan to disk, let
 * TileAssembly build the shell, and hand its plan record and moved centre to the manager. The
 * steps must run in order: plan, rooms, symbols, then furniture, each using what the one before
 * left in the manager or in the shared plan record. Results are read back from the scene, the plan
 * record and the captured log, since a symbol that fails is logged and does not stop the rest.
 */
#include "plimora/floorplan/FurnitureManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "plimora/floorplan/FloorplanTesting.h"
#include "plimora/floorplan/FurnitureMath.h"
#include "plimora/floorplan/FurnitureTesting.h"
#include "plimora/floorplan/TestPlan.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Half sides ending in .5 go to the even neighbour: 5 gives 2.5 and then 2, 3 gives 1.5 and then
// 2, 1 gives 0.5 and then 0. The half width is subtracted from x and the half height added to z,
// so 5x3 at (-10, 20) becomes (-12, 22). The height y = 7 is dropped to 0.
TEST(FurnitureManagerTest, ASymbolsCentreRoundsItsHalfSidesToTheEvenNeighbour) {
  const struct Case {
    int width, height;
    Vector3 center;
  } cases[] = {
      {5, 3, {-12, 0, 22}}, {1, 1, {-10, 0, 20}}, {3, 5, {-12, 0, 22}}, {4, 8, {-12, 0, 24}}, {0, 0, {-10, 0, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SymbolInfo symbol;
    symbol.posV3 = {-10, 7, 20};
    symbol.width = c.width;
    symbol.height = c.height;
    EXPECT_EQ(FurnitureManager::SymbolCenter(symbol), c.center);
  }
}

// The length is left unset so that a test can see SetRoomsInfo fill it in. The room is optional
// because a wall without any room is one of the failing inputs.
std::shared_ptr<WallInfo> WallOf(std::string id, std::optional<std::string> room, Vector3 start, Vector3 end) {
  auto wall = std::make_shared<WallInfo>();
  wall->wallID = std::move(id);
  wall->room = std::move(room);
  wall->startPosV3 = start;
  wall->endPosV3 = end;
  return wall;
}

// The rebuilt rooms follow the order in which the flat wall list first mentions them, not the
// order of the room list. Wall a belongs to the bath, so the bath comes first although "living"
// was added before it.
TEST(FurnitureManagerTest, RoomsAreRebuiltFromTheFlatWallListHoldingItsOwnRecords) {
  auto info = std::make_shared<Floorplan3DInfo>();
  for (const char* id : {"living", "bath"}) {
    auto room = std::make_shared<RoomInfo>();
    room->roomID = id;
    room->roomType = 4;
    room->roomTypeEnum = RoomType::BathRoom;
    room->center = {-1, 0, 2};
    info->rooms.push_back(room);
  }
  info->walls = {WallOf("a", "bath", {0, 0, 0}, {-30, 0, 40}), WallOf("b", "living", {0, 0, 0}, {0, 0, 7}),
                 WallOf("c", "bath", {-1, 0, 0}, {-1, 0, 2})};
  FurnitureManager furniture;
  furniture.InitializePlf(info, {1, 0, -1});
  // The manager refers to the plan's own room list here, not to a copy of it.
  EXPECT_EQ(furniture.originRooms.get(), &info->rooms);
  ASSERT_TRUE(furniture.SetRoomsInfo(info->rooms, info->walls).ok());
  ASSERT_EQ(furniture.roomsInfo.size(), 2u);
  const RoomInfo& bath = *furniture.roomsInfo[0];
  EXPECT_EQ(bath.roomID, "bath");
  EXPECT_EQ(bath.roomTypeEnum, RoomType::BathRoom);
  EXPECT_EQ(bath.center, (std::vector<float>{-1, 0, 2}));
  // Only the float list carries the centre over; the vector form is not derived from it and stays
  // zero.
  EXPECT_EQ(bath.centerV3, Vector3::zero());
  ASSERT_EQ(bath.walls.size(), 2u);
  // Compares pointers, not contents. The rebuilt room shares the flat list's records, so a mark
  // set on a wall through one is seen through the other.
  EXPECT_EQ(bath.walls[0], info->walls[0]);
  EXPECT_EQ(bath.walls[1], info->walls[2]);
  // The length is written into the shared record: a run of 30 by 40 gives 50.
  EXPECT_EQ(info->walls[0]->length, 50);
  EXPECT_EQ(furniture.roomsInfo[1]->walls[0], info->walls[1]);

  info->walls.push_back(WallOf("d", "attic", {0, 0, 0}, {1, 0, 0}));
  info->walls.push_back(WallOf("e", std::nullopt, {0, 0, 0}, {1, 0, 0}));
  // Each bad wall is passed in a list of its own, so one failure cannot hide the other: index 3
  // names an unknown room, index 4 names none.
  for (std::size_t last : {3u, 4u}) {
    SCOPED_TRACE(last);
    EXPECT_FALSE(furniture.SetRoomsInfo(info->rooms, {info->walls[last]}).ok());
  }
}

class FurnitureDispatchTest : public Testing::FloorplanTest {
 protected:
  // The shell of a one-room plan, then the furniture steps as the home manager takes them.
  Engine::Result<Vector3> Place(TestPlan& plan) {
    // The room and its walls are added here, but the plan text is written out two lines further
    // down, so a test has to add its symbols before calling Place.
    plan.Room("r1").Wall("a", "r1", {-100, 100}, {-600, 100}).Wall("b", "r1", {-600, 100}, {-600, 500});
    auto* shell = GameObject::Create("HomeManager")->AddComponent<TileAssembly>();
    const Engine::Status built = shell->AssembleTiles(Write("plan.svg", plan.Text()), "StyleSet/01/", std::nullopt);
    EXPECT_TRUE(built.ok()) << built.ToString();
    furniture.InitializePlf(shell->plf, shell->movedCenter);
    EXPECT_TRUE(furniture.SetRoomsInfo(shell->plf->rooms, shell->plf->walls).ok());
    // Kept for the tests because the placed objects are shifted by this vector in world space.
    movedCenter = shell->movedCenter;
    // The symbols in this record are the ones SetSymbols works on, so values it stores in them can
    // be checked afterwards.
    planRecord = shell->plf;
    return furniture.SetSymbols(shell->plf->symbols);
  }
  std::vector<Engine::Ref<GameObject>> Layers() const {
    return GameObject::Find("MultiLayeredSpace")->GetComponent<ZARARezaz::MultiLayeredSpaceStructure>()->SpaceLayers;
  }

  FurnitureManager furniture;
  Vector3 movedCenter;
  std::shared_ptr<Floorplan3DInfo> planRecord;
  Engine::LogCapture log;
};

// The failing toilet comes first on purpose of order: if its error ended the loop, the pillar
// after it would be missing. Codes are compared with their case, so "#00C7E1" is skipped although
// "#00c7e1" is the pillar.
TEST_F(FurnitureDispatchTest, SymbolsAreDispatchedByExactCodeEachInsideItsOwnGuard) {
  TestPlan plan(100);
  // In no room of the plan, so its placement fails.
  plan.Symbol("toilet", "attic", "#32ffff", {-200, 200}, 50, 50);
  plan.Symbol("pillar", "r1", "#00c7e1", {-300, 200}, 60, 80);
  plan.Symbol("kitchen", "r1", "#ffff00", {-200, 300}, 50, 30);
  // These codes are recognised but cause neither an object checked here nor a message, while the
  // codes in the next line are unknown and must each be reported as skipped.
  for (const char* quiet : {"#c0ff4c", "#ff01eb", "#ffc800"}) plan.Symbol(quiet, "r1", quiet, {-200, 200}, 10, 10);
  for (const char* loud : {"#2dcf7a", "#00C7E1", ""}) plan.Symbol(loud, "r1", loud, {-200, 200}, 10, 10);
  Engine::Result<Vector3> spawn = Place(plan);
  ASSERT_TRUE(spawn) << spawn.status().ToString();
  // This plan has no entrance symbol, and the spawn point stays at zero.
  EXPECT_EQ(*spawn, Vector3::zero());

  EXPECT_TRUE(
      log.Contains(Engine::LogType::Error, "SetSymbols(): FindCandidateWalls: the symbol has no room - toilet"));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
  for (const char* loud : {"#2dcf7a", "#00C7E1", ""})
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "The symbol type: " + std::string(loud) + " is skipped.")) << loud;
  for (const char* quiet : {"#c0ff4c", "#ff01eb", "#ffc800"})
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, "The symbol type: " + std::string(quiet))) << quiet;
  EXPECT_NE(furniture.pillarCollider.get(), nullptr);

  // The pillar placed after the failing toilet, in its own layer under the fixture layer.
  const std::vector<Engine::Ref<GameObject>> layers = Layers();
  ASSERT_EQ(layers.size(), 2u);
  const GameObject* group = layers[1].get();
  EXPECT_EQ(group->name(), "pillarGroup");
  EXPECT_EQ(group->transform()->parent()->gameObject()->name(), "Furnitures");
  const auto& states = group->GetComponent<ZARARezaz::SpaceLayerStructure>()->States;
  ASSERT_EQ(states.size(), 1u);
  const auto* capsule = states[0]->GetComponent<Engine::CapsuleCollider>();
  // Centre (-330, 0, 240): half diagonal 50 plan units.
  EXPECT_NEAR(capsule->radius(), 0.4f, 1e-5f);
  // A height of 2.4 with the centre at y = 1.2 makes the capsule stand on the floor at 0.
  EXPECT_EQ(capsule->height(), 2.4f);
  const Vector3 at = states[0]->transform()->position();
  // The plan has 100 units to the metre, so the centre (-330, 240) becomes (-3.3, 2.4) before the
  // shift by the moved centre.
  const Vector3 expected = Vector3(-3.3f, 1.2f, 2.4f) + movedCenter;
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.y, expected.y, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
  engine.Frames(1);
  // Place stops after SetSymbols, and the kitchen symbol leaves no group behind at that stage. In
  // the whole-plan test the group is there once SetFurnitures has run.
  EXPECT_EQ(GameObject::Find("kitchenGroup"), nullptr);
}

// The longer side is divided by 100 and cut down to a whole number: 250 gives 2 and 300 gives 3.
// The 50x30 run would give 0 and is raised to 1. It makes no difference whether the longer side is
// the width or the height.
TEST_F(FurnitureDispatchTest, KitchenRunsCountWholeMetresOfTheirLongerSideAndAtLeastOne) {
  const struct Case { int width, height, modules; } cases[] = {{50, 30, 1}, {30, 250, 2}, {300, 100, 3}};
  TestPlan plan(100);
  for (const Case& c : cases) plan.Symbol("k", "r1", "#ffc8c8", {-200, 200}, c.width, c.height);
  ASSERT_TRUE(Place(plan));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(planRecord->symbols[i]->moduleCnt, cases[i].modules);
  }
}

// A living room with the entrance, a kitchen run with a sink and a pillar; a bathroom with a toilet
// and a booth; a bedroom with a closet. Wall lengths differ wherever a piece chooses by length.
Testing::FurniturePlan WholePlan() {
  Testing::FurniturePlan plan(100);
  plan.Room("living", RoomType::LivingRoom)
      .Wall("l1", {-100, 100}, {-800, 100})
      .Wall("l2", {-800, 100}, {-800, 500})
      .Wall("l3", {-800, 500}, {-300, 500})
      .Wall("l4", {-300, 500}, {-300, 350})
      .Wall("l5", {-300, 350}, {-100, 350})
      .Wall("l6", {-100, 350}, {-100, 100});
  plan.Symbol("entrance", "#963c82", {-120, 100}, 60, 20);
  plan.Symbol("sink", "#ffc800", {-750, 300}, 20, 20);
  // Covers x from -800 to -740 and z from 150 to 370, so its back touches l2. The longer side of
  // 220 gives two modules. The sink symbol lies inside this rectangle, with its centre at z = 310,
  // and the second module, at z = 2.70, becomes the sink piece.
  plan.Symbol("counter", "#ffff00", {-740, 150}, 60, 220);
  plan.Symbol("pillar", "#00c7e1", {-500, 300}, 40, 40);
  plan.Room("bath", RoomType::BathRoom)
      .Wall("b1", {-800, 100}, {-1100, 100})
      .Wall("b2", {-1100, 100}, {-1100, 350})
      .Wall("b3", {-1100, 350}, {-800, 350})
      .Wall("b4", {-800, 350}, {-800, 100});
  plan.Symbol("toilet", "#32ffff", {-850, 100}, 40, 60);
  plan.Symbol("booth", "#2dcfde", {-950, 250}, 130, 90);
  // r4 rises 50 over 700, about 4.1 degrees, which is still inside the five degrees allowed for an
  // axis-aligned wall. Making it steeper could take it out of the choice for the bed.
  plan.Room("bed", RoomType::BedRoom)
      .Wall("r1", {-100, 600}, {-100, 900})
      .Wall("r2", {-100, 900}, {-800, 900})
      .Wall("r3", {-800, 900}, {-800, 550})
      .Wall("r4", {-800, 550}, {-100, 600});
  // Its back edge at z = 900 lies on r2, and the longer side of 240 gives the two closet pieces,
  // one metre apart.
  plan.Symbol("closet", "#9aff00", {-200, 840}, 240, 60);
  return plan;
}

std::string Line(const GameObject* root, const GameObject* object) {
  // Positions are taken in the root's frame, which makes them plan coordinates divided by 100,
  // whatever shift the shell was given.
  const Vector3 at = root->transform()->InverseTransformPoint(object->transform()->position());
  const float yaw = FurnitureMath::SignedAngle(Vector3::forward(), object->transform()->forward());
  char text[160];
  // Adding 0.0f turns a negative zero into a positive one, so the text never depends on the sign
  // of an exact zero.
  std::snprintf(text, sizeof text, "%s (%.2f, %.2f, %.2f) %.0f", object->name().c_str(), at.x + 0.0f, at.y + 0.0f,
                at.z + 0.0f, std::round(yaw) + 0.0f);
  return text;
}

// The layers and groups with the pieces they hold; not the insides of a piece.
void Collect(const GameObject* root, const Engine::Transform* at, std::vector<std::string>& lines) {
  // Writes a parent before its children, in sibling order. The expected list therefore also fixes
  // the order in which the pieces were attached.
  for (const Engine::Transform* child : at->children()) {
    const std::string& name = child->gameObject()->name();
    lines.push_back(Line(root, child->gameObject()));
    if (name == "Furnitures" || name.ends_with("Group")) Collect(root, child, lines);
  }
}

TEST_F(FurnitureDispatchTest, AWholePlanGetsItsShellAndThenEveryFixtureAndPiece) {
  const Testing::FurniturePlan plan = WholePlan();
  auto* shell = GameObject::Create("HomeManager")->AddComponent<TileAssembly>();
  const Engine::Status built = shell->AssembleTiles(Write("home.svg", plan.Text()), "StyleSet/01/", std::nullopt);
  ASSERT_TRUE(built.ok()) << built.ToString();
  furniture.InitializePlf(shell->plf, shell->movedCenter);
  ASSERT_TRUE(furniture.SetRoomsInfo(shell->plf->rooms, shell->plf->walls).ok());
  Engine::Result<Vector3> spawn = furniture.SetSymbols(shell->plf->symbols);
  ASSERT_TRUE(spawn);
  const Engine::Status furnished = furniture.SetFurnitures(shell->plf->scale, "StyleSet/01/");
  ASSERT_TRUE(furnished.ok()) << furnished.ToString();
  // The status values alone do not show that each symbol was placed, because SetSymbols logs a
  // failing symbol and carries on. An error count of zero closes that gap.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);

  const GameObject* root = GameObject::Find("XRSpace");
  // The x of -1.5 is the entrance symbol's centre, (-120 - 30) / 100. The z of 0.1 lies on the
  // outer side of l1, which runs at 1.0.
  EXPECT_EQ(root->transform()->InverseTransformPoint(*spawn), Vector3(-1.5f, 1, 0.1f));
  std::vector<std::string> placed;
  Collect(root, root->transform()->Find("MultiLayeredSpace"), placed);
  // Groups stay where they were made, at the world's origin.
  const std::vector<std::string> expected = {
      "Furnitures (0.00, 0.00, 0.00) 0",
      "pillarGroup (-7.00, 0.00, 6.00) 0",
      "pillarCollider(Clone) (-5.20, 1.20, 3.20) 0",
      // At the bathroom's wall z = 100, facing in.
      "toiletBowl (-8.70, 0.00, 1.00) 0",
      "showerBoothGroup (-7.00, 0.00, 6.00) 0",
      "ShowerBoothWall_1M (-10.00, 0.00, 2.95) 0",
      // Off the entrance wall l1: on l3, 0.2 into the room.
      "TVStand (-5.50, 0.00, 4.80) -180",
      // On the slanted r4: the closet took r2.
      "BedGreen (-4.59, 0.00, 6.95) -4",
      "kitchenGroup (-7.00, 0.00, 6.00) 0",
      "kitchenM (-7.30, 0.00, 1.70) 90",
      "kitchen_sink (-7.30, 0.00, 2.70) 90",
      "closetGroup (-7.00, 0.00, 6.00) 0",
      "closet2doors_shoes (-3.90, 0.00, 8.40) -180",
      "closet2doors_shoes (-2.90, 0.00, 8.40) -180",
  };
  // The numbers follow from the plan. The pillar's centre (-520, 320) gives (-5.20, 3.20). The TV
  // stand is at the middle of l3, x = -5.50, and 0.2 inside z = 5.00. The bed starts from the
  // middle of r4, (-4.50, 5.75), and lies 1.2 along the inward normal (-0.071, 0.997), which gives
  // (-4.59, 6.95).
  EXPECT_EQ(placed, expected);
}

}  // namespace
}  // namespace Plimora
