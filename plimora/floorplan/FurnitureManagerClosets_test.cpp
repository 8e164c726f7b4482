#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plimora/floorplan/FurnitureTesting.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using Testing::FurniturePlan;

using FurnitureClosetTest = Testing::FurnitureTest;

// The room x in [-600, -100], z in [100, 400]; closets stand along the wall z = 100.
TEST_F(FurnitureClosetTest, AClosetIsFilledWithUnitModulesAlongItsWallFacingItsCentre) {
  const struct Case {
    const char* what;
    float z;
    int width;
    std::vector<float> along;  // world x of each module
  } cases[] = {
      // Crossed by its wall: from the crossing at x = -390.
      {"2.4 units on the wall", 100, 240, {-3.4f, -2.4f}},
      {"shorter than a unit", 100, 60, {-1.6f}},
      // Off the wall: from the run's end at x = -150, toward -x.
      {"9.9 off the wall", 109.9f, 240, {-2.0f, -3.0f}},
      {"10 off the wall", 110, 240, {-2.0f, -3.0f}},
      {"10.1 off the wall", 110.1f, 240, {-2.0f, -3.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FurniturePlan plan(100);
    plan.Room("bed", RoomType::BedRoom).Box("c", -100, 100, -600, 400);
    plan.Symbol("closet", "#9aff00", {-150, c.z}, c.width, 60);
    ASSERT_TRUE(Place(plan, {1, 0, -1}));
    ASSERT_EQ(layers->SpaceLayers.size(), 2u);
    Engine::GameObject* group = layers->SpaceLayers[1].get();
    EXPECT_EQ(group->name(), "closetGroup");
    EXPECT_EQ(group->transform()->parent()->gameObject()->name(), "MultiLayeredSpace");
    const std::vector<Testing::PlacedObject> modules = Placed("closet2doors_shoes");
    ASSERT_EQ(modules.size(), c.along.size());
    for (std::size_t i = 0; i < modules.size(); ++i) {
      ExpectNear(modules[i].position, Vector3(c.along[i], 0, 1.6f) + Vector3(1, 0, -1));
      EXPECT_NEAR(modules[i].yaw, 0, 1e-3f);
      EXPECT_EQ(modules[i].parent, "closetGroup");
    }
    // The rebuilt record leans too, so the bed keeps off it.
    EXPECT_TRUE(plan.FlatWall("cs").isOccupied);
    Engine::DestroyImmediate(group);
    layers->SpaceLayers.resize(1);
  }
}

TEST_F(FurnitureClosetTest, AWideClosetBesideAWallAlongZGetsNone) {
  FurniturePlan plan(100);
  plan.Room("bed", RoomType::BedRoom).Box("c", -100, 100, -600, 400);
  plan.Symbol("closet", "#9aff00", {-110, 200}, 100, 40);
  ASSERT_TRUE(Place(plan));
  EXPECT_EQ(layers->SpaceLayers.size(), 1u);
  EXPECT_TRUE(Placed("closet2doors_shoes").empty());
  engine.Frames(1);
  EXPECT_EQ(Engine::GameObject::Find("closetGroup"), nullptr);
}

// The wall from (-300, 150) to (-100, 250) starts inside the closet x in [-350, -150], z in
// [100, 200] and leaves it through z = 200 at x = -200.
TEST_F(FurnitureClosetTest, OnASlantedWallTheModulesRunBetweenItsCrossingAndItsStart) {
  FurniturePlan plan(100);
  plan.Room("bed", RoomType::BedRoom).Wall("slant", {-300, 150}, {-100, 250}).Wall("back", {-100, 600}, {-600, 600});
  plan.Symbol("closet", "#9aff00", {-150, 100}, 200, 100);
  ASSERT_TRUE(Place(plan));
  const std::vector<Testing::PlacedObject> modules = Placed("closet2doors_shoes");
  ASSERT_EQ(modules.size(), 1u);
  // From the crossing toward the wall's start, facing the room's side of the wall.
  const Vector3 d = Vector3(-100, 0, -50).normalized();
  const Vector3 n = Vector3(-50, 0, 100).normalized();
  ExpectNear(modules[0].position, Vector3(-2, 0, 2) + n * 0.6f + d * 0.5f);
  EXPECT_NEAR(modules[0].yaw, FurnitureMath::SignedAngle(Vector3::forward(), n), 1e-3f);
  EXPECT_TRUE(plan.FlatWall("slant").isOccupied);
}

}  // namespace
}  // namespace Plimora
