/*
 * Checks where bathroom fixtures and shower booths end up for small plans built by hand. Each test
 * fills a FurniturePlan at scale 100, runs it through Place with a shifted home centre and then
 * inspects the resulting scene objects, wall marks or log. Expected positions are therefore plan
 * coordinates divided by 100 plus that centre. Cases in which nothing may be placed are covered as
 * well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "plimora/floorplan/FurnitureTesting.h"

namespace Plimora {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Testing::FurniturePlan;

class FurnitureBathroomTest : public Testing::FurnitureTest {
 protected:
  // Non-zero and of opposite sign on x and z, so that a forgotten offset or swapped axes would
  // show in the positions.
  const Vector3 moved{1, 0, -1};
};

// The bathroom x in [-300, -100], z in [100, 300]; each fixture x in [-190, -150], z in [100, 160],
// centre (-170, 130), against the wall along z = 100.
TEST_F(FurnitureBathroomTest, FixturesStandAgainstTheirLeanWallFacingIntoTheRoom) {
  const struct Case {
    const char* color;
    Vector3 forward;
    const char* name;
    Vector3 position;
    float yaw;
  } cases[] = {
      {"#32ffff", {0, 0, 1}, "toiletBowl", {-1.7f, 0, 1.0f}, 0},
      // Three tenths of the way from the wall line toward the centre.
      {"#3296ff", {0, 0, 1}, "washStand", {-1.7f, 0, 1.09f}, 0},
      // Along the wall; turned a quarter further and standing at the centre.
      {"#0032ff", {1, 0, 0}, "bathTub", {-1.7f, 0, 1.3f}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FurniturePlan plan(100);
    plan.Room("bath", RoomType::BathRoom).Box("b", -100, 100, -300, 300);
    plan.Symbol("f", c.color, {-150, 100}, 40, 60, c.forward);
    ASSERT_TRUE(Place(plan, moved));
    const std::vector<Testing::PlacedObject> placed = Placed(c.name);
    ASSERT_EQ(placed.size(), 1u);
    ExpectNear(placed[0].position, c.position + moved);
    EXPECT_NEAR(placed[0].yaw, c.yaw, 1e-3f);
    EXPECT_EQ(placed[0].parent, "Furnitures");
    // Zero for the bath as well, whose object is turned to 90: the extra quarter goes into its
    // rotation only.
    EXPECT_EQ(furniture.theta, 0);
    // Only the file's own room record leans.
    EXPECT_TRUE(plan.OwnWall("bs").isOccupied);
    // The flat list holds separate wall objects, so a mark on the record's wall does not reach
    // them.
    EXPECT_FALSE(plan.FlatWall("bs").isOccupied);
    Engine::DestroyImmediate(GameObject::Find(c.name));
  }
}

TEST_F(FurnitureBathroomTest, AToiletWhoseForwardRunsAlongItsWallsIsNotPlaced) {
  FurniturePlan plan(100);
  plan.Room("bath", RoomType::BathRoom).Box("b", -100, 100, -300, 300);
  // This forward makes 0 or 180 degrees with the wall along z = 100, outside the toilet's band of
  // 60 to 110, so that wall is turned down.
  plan.Symbol("f", "#32ffff", {-150, 100}, 40, 60, {1, 0, 0});
  ASSERT_TRUE(Place(plan, moved));
  EXPECT_TRUE(Placed("toiletBowl").empty());
  // Finding no wall to lean on counts as a normal outcome and must not be logged as an error.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

// A slanted wall A clips the rectangle's corner nearest the first sample; B crosses it end to end.
TEST_F(FurnitureBathroomTest, OnASlantedWallTheLongestPieceInsideTheRectangleWins) {
  FurniturePlan plan(100);
  // A enters at (-150, 105) and ends inside at (-165, 120), a piece about 21.2 long. B crosses
  // from x = -150 to x = -190, about 52.1 long, and wins although A comes first.
  plan.Room("bath", RoomType::BathRoom).Wall("A", {-140, 95}, {-165, 120}).Wall("B", {-140, 110}, {-200, 160});
  plan.Symbol("f", "#32ffff", {-150, 100}, 40, 60);
  ASSERT_TRUE(Place(plan, moved));
  EXPECT_TRUE(plan.OwnWall("B").isOccupied);
  EXPECT_FALSE(plan.OwnWall("A").isOccupied);
  const std::vector<Testing::PlacedObject> placed = Placed("toiletBowl");
  ASSERT_EQ(placed.size(), 1u);
  // The foot of the perpendicular from the centre onto B.
  const Vector3 b0(-140, 0, 110);
  const Vector3 u = Vector3(-60, 0, 50).normalized();
  // This works out to about (-167.5, 133) in plan units, which is (-0.675, 0, 0.33) in the scene.
  const Vector3 foot = b0 + u * Vector3::Dot(Vector3(-170, 0, 130) - b0, u);
  ExpectNear(placed[0].position, foot / 100 + moved, 1e-3f);
}

// The booth x in [-350, -100], z in [150, 250]: its line runs from (-100, 200) toward -x.
TEST_F(FurnitureBathroomTest, ABoothLineIsLaidInStretchedPanelsWithTheDoorNearestItsSymbol) {
  FurniturePlan plan(100);
  plan.Room("bath", RoomType::BathRoom).Box("b", -100, 100, -400, 300);
  // The centre is (-110, 200), 0.1 units from the start of the booth's line and 0.9 from the next
  // unit mark, so the first panel becomes the door.
  plan.Symbol("door", "#2dcf7a", {-100, 190}, 20, 20);
  plan.Symbol("booth", "#2dcfde", {-100, 150}, 250, 100);
  ASSERT_TRUE(Place(plan, moved));
  const std::vector<Engine::Ref<GameObject>>& spaceLayers = layers->SpaceLayers;
  // One entry is there even without a booth; the second is the group made for this one.
  ASSERT_EQ(spaceLayers.size(), 2u);
  EXPECT_EQ(spaceLayers[1]->name(), "showerBoothGroup");
  const std::vector<Testing::PlacedObject> door = Placed("ShowerBoothDoor_1M");
  const std::vector<Testing::PlacedObject> wall = Placed("ShowerBoothWall_1M");
  ASSERT_EQ(door.size(), 1u);
  ASSERT_EQ(wall.size(), 1u);
  const struct {
    const Testing::PlacedObject& panel;
    // The line is 2.5 units long and takes two panels, each stretched by 0.25. The second centre
    // is thus 1 + 0.5 + 0.25 = 1.75 from the start.
    float along;
  } panels[] = {{door[0], 0.5f}, {wall[0], 1.75f}};
  for (const auto& [panel, along] : panels) {
    SCOPED_TRACE(panel.name);
    EXPECT_EQ(panel.parent, "showerBoothGroup");
    ExpectNear(panel.position, Vector3(-1 - along, 0, 2) + moved);
    ExpectNear(panel.scale, {1.25f, 1, 1});
    EXPECT_NEAR(panel.yaw, 0, 1e-3f);
  }
  // The door symbol is only read while the booth is laid; dispatched by itself it places nothing
  // and leaves this message.
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "The symbol type: #2dcf7a is skipped."));
}

TEST_F(FurnitureBathroomTest, ABoothLineShorterThanAUnitGetsOnePanelAsLongAsTheLine) {
  FurniturePlan plan(100);
  plan.Room("bath", RoomType::BathRoom).Box("b", -100, 100, -400, 300);
  plan.Symbol("booth", "#2dcfde", {-100, 150}, 60, 20);
  ASSERT_TRUE(Place(plan, moved));
  const std::vector<Testing::PlacedObject> panels = Placed("ShowerBoothWall_1M");
  ASSERT_EQ(panels.size(), 1u);
  // The line runs from (-100, 160) to (-160, 160), which is 0.6 units, so the stretch is -0.4 and
  // the scale 0.6.
  ExpectNear(panels[0].scale, {0.6f, 1, 1});
  ExpectNear(panels[0].position, Vector3(-1.5f, 0, 1.6f) + moved);
}

TEST_F(FurnitureBathroomTest, ABoothInARoomWithoutTwoAxisAlignedWallsIsRemoved) {
  FurniturePlan plan(100);
  // Both walls run at 45 degrees, with components of about 0.707. Neither reaches the 0.9 needed
  // to count as axis-aligned, so the booth is refused.
  plan.Room("bath", RoomType::BathRoom).Wall("a", {-100, 100}, {-300, 300}).Wall("b", {-300, 300}, {-500, 100});
  plan.Symbol("booth", "#2dcfde", {-200, 150}, 150, 100);
  ASSERT_TRUE(Place(plan, moved));
  EXPECT_EQ(layers->SpaceLayers.size(), 1u);
  // The layer list is already checked before this frame runs, the group object only after it.
  engine.Frames(1);
  EXPECT_EQ(GameObject::Find("showerBoothGroup"), nullptr);
}

}  // namespace
}  // namespace Plimora
