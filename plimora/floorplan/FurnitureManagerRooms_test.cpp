/*
 * Checks which wall the beds and TV stands take and where they end up. Furnish prepares a plan,
 * applies its symbols and then calls SetFurnitures, after which the tests read the placed objects
 * by name and the marks left on the plan's walls. Room lengths are chosen around the five-unit
 * limit at scale 100. Placed objects stay in the scene, so tests that loop over cases destroy them
 * before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plimora/floorplan/FurnitureTesting.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Testing::FurniturePlan;

class FurnitureRoomsTest : public Testing::FurnitureTest {
 protected:
  // Walls of distinct lengths: s along z = 100 (length `south`), w 320, n (south - 200) and a slanted
  // e of about 377.
  static void Room(FurniturePlan& plan, const std::string& id, RoomType type, float south, float dz = 0) {
    // With south = 500 the lengths are s 500, e 377, w 320 and n 300. No two are equal, so the
    // longest free wall is never a matter of sort order.
    const float x = -100 - south;
    plan.Room(id, type)
        .Wall(id + "s", {-100, 100 + dz}, {x, 100 + dz})
        .Wall(id + "w", {x, 100 + dz}, {x, 420 + dz})
        .Wall(id + "n", {x, 420 + dz}, {-300, 420 + dz})
        .Wall(id + "e", {-300, 420 + dz}, {-100, 100 + dz});
  }
  Engine::Status Furnish(const FurniturePlan& plan, Vector3 moved = Vector3::zero()) {
    Prepare(plan, moved);
    // Symbols go first because they mark the walls they occupy, and the furniture search has to
    // see those marks.
    if (!furniture.SetSymbols(plan.info->symbols)) return Engine::Status(Engine::StatusCode::Internal, "symbols");
    return furniture.SetFurnitures(plan.info->scale, "StyleSet/01/");
  }
};

TEST_F(FurnitureRoomsTest, ABedNeedsAFreeWallOfFiveUnitsAndLiesAlongItTowardTheCentre) {
  // 500 at scale 100 is exactly the five units required; 490 falls short at 4.9.
  const struct Case {
    float south;
    bool bed;
  } cases[] = {{500, true}, {490, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    FurniturePlan plan(100);
    Room(plan, "b", RoomType::BedRoom, c.south);
    ASSERT_TRUE(Furnish(plan, {1, 0, -1}).ok());
    const std::vector<Testing::PlacedObject> beds = Placed("BedGreen");
    ASSERT_EQ(beds.size(), c.bed ? 1u : 0u);
    // The chosen wall stays marked even when it is too short.
    EXPECT_TRUE(plan.FlatWall("bs").isOccupied);
    if (!c.bed) continue;
    // The midpoint (-3.5, 0, 1), 1.2 into the room, its x axis along the wall.
    ExpectNear(beds[0].position, Vector3(-3.5f, 0, 2.2f) + Vector3(1, 0, -1));
    // The wall runs toward -x, a half turn from the x axis, and 180 and -180 are the same turn.
    EXPECT_NEAR(std::fabs(beds[0].yaw), 180, 1e-3f);
    EXPECT_EQ(beds[0].parent, "Furnitures");
    Engine::DestroyImmediate(GameObject::Find("BedGreen"));
  }
}

TEST_F(FurnitureRoomsTest, AClosetKeepsTheBedOffItsWallAndAToiletDoesNot) {
  // At south = 700 the wall s is longest and n, with 500, comes next and is just long enough. The
  // closet takes s, so the bed moves to n; the toilet leaves s free.
  const struct Case {
    const char* color;
    const char* bedWall;
  } cases[] = {{"#9aff00", "bn"}, {"#32ffff", "bs"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    FurniturePlan plan(100);
    Room(plan, "b", RoomType::BedRoom, 700);
    plan.Symbol("piece", c.color, {-150, 100}, 240, 60);
    ASSERT_TRUE(Furnish(plan).ok());
    ASSERT_EQ(Placed("BedGreen").size(), 1u);
    const WallInfo& chosen = plan.FlatWall(c.bedWall);
    const Vector3 d = (chosen.endPosV3 - chosen.startPosV3).normalized();
    const Vector3 middle = (chosen.startPosV3 + d * chosen.length / 2) / 100;
    // forward still holds the direction chosen for the bed, the last piece placed.
    ExpectNear(Placed("BedGreen")[0].position, middle + furniture.forward * 1.2f);
    Engine::DestroyImmediate(GameObject::Find("BedGreen"));
    if (GameObject* group = GameObject::Find("closetGroup")) Engine::DestroyImmediate(group);
    if (GameObject* toilet = GameObject::Find("toiletBowl")) Engine::DestroyImmediate(toilet);
  }
}

// The living room's s (800) is the longest wall, then n (600).
TEST_F(FurnitureRoomsTest, TheSingleLivingRoomsTVStandKeepsOffTheEntranceWall) {
  // Without an entrance the stand is 0.2 out from the middle of s. With one on s it goes to n,
  // from x = -900 to -300 at z = 420: the middle is (-6, 0, 4.2), and 0.2 back into the room gives
  // z = 4.0.
  const struct Case {
    bool entrance;
    Vector3 position;
    float yaw;
  } cases[] = {{false, {-5, 0, 1.2f}, 0}, {true, {-6, 0, 4.0f}, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entrance);
    FurniturePlan plan(100);
    Room(plan, "l", RoomType::LivingRoom, 800);
    if (c.entrance) plan.Symbol("in", "#963c82", {-400, 100}, 60, 20);
    ASSERT_TRUE(Furnish(plan).ok());
    const std::vector<Testing::PlacedObject> stands = Placed("TVStand");
    ASSERT_EQ(stands.size(), 1u);
    ExpectNear(stands[0].position, c.position);
    EXPECT_NEAR(std::fabs(stands[0].yaw), c.yaw, 1e-3f);
    Engine::DestroyImmediate(GameObject::Find("TVStand"));
  }
}

TEST_F(FurnitureRoomsTest, ALivingRoomTooSmallSendsOneSmallTVStandToTheBedrooms) {
  FurniturePlan plan(100);
  // Walls of 300 are 3 units, below the 5 a living room needs, which hands the stand over to the
  // bedrooms.
  plan.Room("l", RoomType::LivingRoom).Box("l", -1000, 100, -1300, 400);
  Room(plan, "b", RoomType::BedRoom, 500);
  ASSERT_TRUE(Furnish(plan).ok());
  EXPECT_TRUE(Placed("TVStand").empty());
  ASSERT_EQ(Placed("BedGreen").size(), 1u);
  // The bed took the longest wall; the stand goes on the next free one, the slanted e.
  ASSERT_EQ(Placed("TVStand_S").size(), 1u);
  EXPECT_TRUE(plan.FlatWall("be").isOccupied);
  EXPECT_FALSE(plan.FlatWall("bw").isOccupied);
}

TEST_F(FurnitureRoomsTest, WithoutBedroomsATooSmallLivingRoomGetsNoTVStand) {
  FurniturePlan plan(100);
  plan.Room("l", RoomType::LivingRoom).Box("l", -100, 100, -400, 400);
  ASSERT_TRUE(Furnish(plan).ok());
  EXPECT_TRUE(Placed("TVStand").empty());
  EXPECT_TRUE(Placed("TVStand_S").empty());
}

TEST_F(FurnitureRoomsTest, TwoLivingRoomsShareOneTVStandOnTheLongestFreeWallEntranceOrNot) {
  FurniturePlan plan(100);
  Room(plan, "a", RoomType::LivingRoom, 500);
  plan.Symbol("in", "#963c82", {-300, 100}, 60, 20);
  Room(plan, "c", RoomType::LivingRoom, 300, 1000);
  ASSERT_TRUE(Furnish(plan).ok());
  const std::vector<Testing::PlacedObject> stands = Placed("TVStand");
  ASSERT_EQ(stands.size(), 1u);
  // The longest pooled wall is s of room a, with its middle at (-3.5, 0, 1). MergeRooms asks only
  // for a free wall, so the entrance does not rule it out.
  ExpectNear(stands[0].position, {-3.5f, 0, 1.2f});
  EXPECT_NEAR(stands[0].yaw, 0, 1e-3f);
  EXPECT_TRUE(plan.FlatWall("as").isEntrance);
  EXPECT_TRUE(plan.FlatWall("as").isOccupied);
}

TEST_F(FurnitureRoomsTest, ABedroomCountWithoutBedroomsEndsTheCallWithAnError) {
  FurniturePlan plan(100);
  plan.Room("l", RoomType::LivingRoom).Box("l", -100, 100, -400, 400);
  // The count lets the fallback start, but no room is a bedroom, so the pool is empty and
  // ChooseWall returns NotFound.
  plan.info->bedRoomCnt = 1;
  EXPECT_FALSE(Furnish(plan).ok());
}

}  // namespace
}  // namespace Plimora
