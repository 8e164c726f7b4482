#include "plimora/floorplan/FurnitureManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "plimora/floorplan/FloorplanTesting.h"
#include "plimora/floorplan/TestPlan.h"
#include "plimora/floorplan/TileAssembly.h"
#include "plimora/space/MultiLayeredSpaceStructure.h"
#include "plimora/space/SpaceLayerStructure.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;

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

std::shared_ptr<WallInfo> WallOf(std::string id, std::optional<std::string> room, Vector3 start, Vector3 end) {
  auto wall = std::make_shared<WallInfo>();
  wall->wallID = std::move(id);
  wall->room = std::move(room);
  wall->startPosV3 = start;
  wall->endPosV3 = end;
  return wall;
}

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
  EXPECT_EQ(furniture.originRooms.get(), &info->rooms);
  ASSERT_TRUE(furniture.SetRoomsInfo(info->rooms, info->walls).ok());
  ASSERT_EQ(furniture.roomsInfo.size(), 2u);
  const RoomInfo& bath = *furniture.roomsInfo[0];
  EXPECT_EQ(bath.roomID, "bath");
  EXPECT_EQ(bath.roomTypeEnum, RoomType::BathRoom);
  EXPECT_EQ(bath.center, (std::vector<float>{-1, 0, 2}));
  EXPECT_EQ(bath.centerV3, Vector3::zero());
  ASSERT_EQ(bath.walls.size(), 2u);
  EXPECT_EQ(bath.walls[0], info->walls[0]);
  EXPECT_EQ(bath.walls[1], info->walls[2]);
  EXPECT_EQ(info->walls[0]->length, 50);
  EXPECT_EQ(furniture.roomsInfo[1]->walls[0], info->walls[1]);

  info->walls.push_back(WallOf("d", "attic", {0, 0, 0}, {1, 0, 0}));
  info->walls.push_back(WallOf("e", std::nullopt, {0, 0, 0}, {1, 0, 0}));
  for (std::size_t last : {3u, 4u}) {
    SCOPED_TRACE(last);
    EXPECT_FALSE(furniture.SetRoomsInfo(info->rooms, {info->walls[last]}).ok());
  }
}

class FurnitureDispatchTest : public Testing::FloorplanTest {
 protected:
  // The shell of a one-room plan, then the furniture steps as the home manager takes them.
  Engine::Result<Vector3> Place(TestPlan& plan) {
    plan.Room("r1").Wall("a", "r1", {-100, 100}, {-600, 100}).Wall("b", "r1", {-600, 100}, {-600, 500});
    auto* shell = GameObject::Create("HomeManager")->AddComponent<TileAssembly>();
    const Engine::Status built = shell->AssembleTiles(Write("plan.svg", plan.Text()), "StyleSet/01/", std::nullopt);
    EXPECT_TRUE(built.ok()) << built.ToString();
    furniture.InitializePlf(shell->plf, shell->movedCenter);
    EXPECT_TRUE(furniture.SetRoomsInfo(shell->plf->rooms, shell->plf->walls).ok());
    movedCenter = shell->movedCenter;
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

TEST_F(FurnitureDispatchTest, SymbolsAreDispatchedByExactCodeEachInsideItsOwnGuard) {
  TestPlan plan(100);
  plan.Symbol("toilet", "r1", "#32ffff", {-200, 200}, 50, 50);
  plan.Symbol("pillar", "r1", "#00c7e1", {-300, 200}, 60, 80);
  plan.Symbol("kitchen", "r1", "#ffff00", {-200, 300}, 50, 30);
  for (const char* quiet : {"#c0ff4c", "#ff01eb", "#ffc800"}) plan.Symbol(quiet, "r1", quiet, {-200, 200}, 10, 10);
  for (const char* loud : {"#2dcf7a", "#00C7E1", ""}) plan.Symbol(loud, "r1", loud, {-200, 200}, 10, 10);
  Engine::Result<Vector3> spawn = Place(plan);
  ASSERT_TRUE(spawn) << spawn.status().ToString();
  EXPECT_EQ(*spawn, Vector3::zero());

  EXPECT_TRUE(
      log.Contains(Engine::LogType::Error, "SetSymbols(): bathroom fixture placement is not built yet - toilet"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SetSymbols(): kitchen placement is not built yet - kitchen"));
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
  EXPECT_EQ(capsule->height(), 2.4f);
  const Vector3 at = states[0]->transform()->position();
  const Vector3 expected = Vector3(-3.3f, 1.2f, 2.4f) + movedCenter;
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.y, expected.y, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
  engine.Frames(1);
  EXPECT_EQ(GameObject::Find("kitchenGroup"), nullptr);
}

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

}  // namespace
}  // namespace Plimora
