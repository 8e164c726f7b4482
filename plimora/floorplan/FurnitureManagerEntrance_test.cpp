/*
 * Checks where entrances put the spawn point, which wall records they mark, and how stairs are
 * turned and placed. The entrance tests build a plan and run it through Place, reading back the
 * spawn point, the wall flags or the log. The stairs tests call ProcessStairs directly, so they
 * must compute the symbol's centre, prepare the plan and load the assets first, in that order.
 * Plans use a scale of 100, so 100 plan units are one world unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/floorplan/FurnitureTesting.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Testing::FurniturePlan;

using FurnitureEntranceTest = Testing::FurnitureTest;

// The entrance's centre is (200, 0, 300); the wall along z = 290 lies within reach of its samples.
TEST_F(FurnitureEntranceTest, TheSpawnPointStandsAUnitUpAndAUnitBehindTheLastEntrance) {
  const struct Case {
    const char* what;
    Vector3 forward;
    bool wallNear;
    Vector3 spawn;
  } cases[] = {
      {"forward +z", {0, 0, 5}, true, {1, 1, 0}},
      {"no forward", {0, 0, 0}, true, {1, 1, 1}},
      {"no wall in reach", {-3, 0, 0}, false, {2, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FurniturePlan plan(100);
    plan.Room("hall", RoomType::Hallway);
    if (c.wallNear)
      plan.Wall("e", {300, 290}, {100, 290});
    else
      plan.Wall("e", {300, 100}, {100, 100});
    plan.Symbol("in", "#963c82", {210, 290}, 20, 20, c.forward);
    // The centre becomes (2, 0, 3), and the offset moves it to (1, 0, 1). One unit up gives (1, 1,
    // 1), and taking off the forward, cut from length 5 to 1, gives (1, 1, 0). Without a wall in
    // reach the spawn is still set.
    Engine::Result<Vector3> spawn = Place(plan, {-1, 0, -2});
    ASSERT_TRUE(spawn);
    EXPECT_EQ(*spawn, c.spawn);
    // The rebuilt record is marked, not the file's own.
    EXPECT_EQ(plan.FlatWall("e").isEntrance, c.wallNear);
    EXPECT_FALSE(plan.OwnWall("e").isEntrance);
  }
}

TEST_F(FurnitureEntranceTest, ALaterEntranceWinsAndOneOutsideEveryRoomKeepsTheEarlierSpawn) {
  FurniturePlan plan(100);
  plan.Room("hall", RoomType::Hallway).Wall("e", {300, 290}, {100, 290});
  plan.Symbol("first", "#963c82", {210, 290}, 20, 20);
  plan.Symbol("second", "#963c82", {110, 290}, 20, 20);
  // No room has this ID, so PlaceEntrance returns its error before it writes the spawn. Place logs
  // that and still succeeds with the second entrance's point: centre (1, 0, 3), one up and one
  // back along +z.
  plan.Symbol("stray", "#963c82", {10, 290}, 20, 20).roomID = "attic";
  Engine::Result<Vector3> spawn = Place(plan);
  ASSERT_TRUE(spawn);
  EXPECT_EQ(*spawn, Vector3(1, 1, 2));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "- stray"));
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

TEST_F(FurnitureEntranceTest, StairsNextToAnAxisAlignedWallFaceTheNearestAxis) {
  // The bounds belong to the x axes: exactly 45 and -45 leave +z, which keeps only the angles
  // strictly between them.
  const struct Case {
    Vector3 forward;
    Vector3 snapped;
  } cases[] = {
      {{-0.5f, 0, 0.8660254f}, {0, 0, 1}},  // 30 degrees from +z, counted toward -x
      {{0.5f, 0, 0.8660254f}, {0, 0, 1}},   // -30
      {{-1, 0, 0}, {1, 0, 0}},              // 90
      {{-1, 0, -1.2f}, {0, 0, -1}},         // 140
      {{0, 0, -1}, {0, 0, -1}},             // 180
      {{1, 0, 0}, {-1, 0, 0}},              // -90
      {{-0.72f, 0, 0.7f}, {1, 0, 0}},       // just above 45
      {{-1, 0, 1}, {1, 0, 0}},              // 45
      {{1, 0, 1}, {-1, 0, 0}},              // -45
      {{0.7f, 0, 0.72f}, {0, 0, 1}},        // just short of -45
      {{0.72f, 0, 0.7f}, {-1, 0, 0}},       // just beyond -45
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forward.ToString());
    FurniturePlan plan(100);
    plan.Room("hall", RoomType::Hallway).Box("h", -100, 100, -300, 300);
    SymbolInfo& stairs = plan.Symbol("up", "#000000", {-150, 120}, 40, 40, c.forward);
    stairs.center = FurnitureManager::SymbolCenter(stairs);
    Prepare(plan);
    furniture.LoadSymbolAssets();
    Engine::Result<GameObject*> placed = furniture.ProcessStairs(&plan.OwnRoom(0), stairs);
    ASSERT_TRUE(placed) << placed.status().ToString();
    // ProcessStairs writes the snapped forward back into the plan's symbol, not just into the
    // placed object.
    EXPECT_EQ(stairs.forwardV3, c.snapped);
    EXPECT_EQ((*placed)->transform()->forward(), c.snapped);
    // The symbol's box extends from its position toward -x and +z, so its centre is (-150 - 20,
    // 120 + 20).
    EXPECT_EQ((*placed)->transform()->position(), Vector3(-1.7f, 0, 1.4f));
    // The nearest wall leans, in both records.
    EXPECT_TRUE(plan.OwnWall("hs").isOccupied);
    EXPECT_TRUE(plan.FlatWall("hs").isOccupied);
    Engine::DestroyImmediate(*placed);
  }
}

TEST_F(FurnitureEntranceTest, StairsBesideASlantedWallKeepTheirForward) {
  FurniturePlan plan(100);
  plan.Room("hall", RoomType::Hallway).Wall("slant", {-100, 100}, {-200, 160});
  SymbolInfo& stairs = plan.Symbol("up", "#000000", {-150, 120}, 40, 40, {-0.5f, 0, 0.8660254f});
  stairs.center = FurnitureManager::SymbolCenter(stairs);
  Prepare(plan);
  furniture.LoadSymbolAssets();
  Engine::Result<GameObject*> placed = furniture.ProcessStairs(&plan.OwnRoom(0), stairs);
  ASSERT_TRUE(placed);
  EXPECT_EQ(stairs.forwardV3, Vector3(-0.5f, 0, 0.8660254f));
  EXPECT_NEAR(FurnitureMath::SignedAngle(Vector3::forward(), (*placed)->transform()->forward()), -30, 1e-3f);
  // A null room must come back as an error result.
  EXPECT_FALSE(furniture.ProcessStairs(nullptr, stairs));
}

}  // namespace
}  // namespace Plimora
