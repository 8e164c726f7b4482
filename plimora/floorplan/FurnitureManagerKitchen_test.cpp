/*
 * Checks kitchen runs from grouping to placed modules. The first tests call DivideKitchenGroups or
 * CalcOriginDirForward directly and read the origin, direction and front written into the shared
 * symbols; the later ones build a whole plan, let the fixture's Place run it and inspect the
 * objects that result. Plans use a scale of 100, so plan coordinates divided by 100, plus any
 * shift passed in, give the expected world positions. Runs extend from their anchor toward -x and
 * +z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plimora/floorplan/FurnitureTesting.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using Testing::FurniturePlan;

using FurnitureKitchenTest = Testing::FurnitureTest;

std::vector<std::string> Names(const std::vector<Testing::PlacedObject>& objects) {
  std::vector<std::string> names;
  for (const Testing::PlacedObject& object : objects) names.push_back(object.name);
  return names;
}

// Keeps the list's order, so comparisons with the expected IDs also check the order in which runs
// were oriented.
std::vector<std::string> Ids(const SymbolList& runs) {
  std::vector<std::string> ids;
  for (const auto& run : runs) ids.push_back(run->symbolID);
  return ids;
}

// x and z give the corner with the largest x and smallest z: {"A", -100, 100, 300, 60} covers x
// from -400 to -100 and z from 100 to 160.
struct RunRect {
  const char* id;
  float x, z;
  int width, height;
};

TEST_F(FurnitureKitchenTest, RunsThatMeetFormOneKitchenOrientedAtTheirCorners) {
  // The corner case shares just the point (-200, 160). In the U, A meets B at z = 160 and B meets
  // C at z = 410, while A and C stay 250 apart, which gives two pairs and so "typeC".
  const struct Case {
    const char* what;
    std::vector<RunRect> runs;
    const char* key;
    std::vector<std::string> grouped;
  } cases[] = {
      {"sharing an edge", {{"A", -100, 100, 300, 60}, {"B", -100, 160, 60, 200}}, "typeL", {"A", "B"}},
      {"touching at a corner", {{"A", -100, 100, 100, 60}, {"B", -200, 160, 150, 60}}, "typeL", {"B", "A"}},
      {"a U",
       {{"A", -100, 100, 300, 60}, {"B", -100, 160, 60, 250}, {"C", -100, 410, 200, 60}},
       "typeC",
       {"A", "B", "C"}},
      {"apart", {{"A", -100, 100, 300, 60}, {"B", -100, 300, 60, 200}}, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FurniturePlan plan(100);
    plan.Room("k");
    SymbolList runs;
    for (const RunRect& r : c.runs) {
      SymbolInfo& run = plan.Symbol(r.id, "#ffff00", {r.x, r.z}, r.width, r.height);
      // FaceToward reads the centres, so they must be in place before the runs are grouped.
      run.center = FurnitureManager::SymbolCenter(run);
      // Whole modules of 100 along the longer side: 250 gives 2. CalcOriginDirForward uses the
      // count when a run starts beyond one already oriented.
      run.moduleCnt = std::max(r.width, r.height) / 100;
      runs.push_back(plan.info->symbols.back());
    }
    FurnitureManager kitchen;
    kitchen.InitializePlf(plan.info, {});
    const SymbolList grouped = kitchen.DivideKitchenGroups(runs);
    EXPECT_EQ(Ids(grouped), c.grouped);
    EXPECT_EQ(kitchen.kitchenGroups.size(), c.key ? 1u : 0u);
    if (c.key == nullptr) continue;
    EXPECT_EQ(Ids(kitchen.kitchenGroups.at(c.key)), c.grouped);
    // A zero origin would mean that no pair of corners had reached the run.
    for (const auto& run : grouped) EXPECT_FALSE(FurnitureMath::IsZero(run->origin)) << run->symbolID;
  }
}

// The L of the first case: A along z = 100 from x = -100 to -400, B along x = -100 from z = 160 up.
TEST_F(FurnitureKitchenTest, BothRunsOfAnLStartAtTheirMeetingCornerAndFaceAwayFromEachOthersWall) {
  FurniturePlan plan(100);
  plan.Room("k");
  SymbolInfo& a = plan.Symbol("A", "#ffff00", {-100, 100}, 300, 60);
  SymbolInfo& b = plan.Symbol("B", "#ffff00", {-100, 160}, 60, 200);
  for (SymbolInfo* run : {&a, &b}) run->center = FurnitureManager::SymbolCenter(*run);
  FurnitureManager kitchen;
  kitchen.InitializePlf(plan.info, {1, 0, -1});
  kitchen.DivideKitchenGroups(plan.info->symbols);
  // The meeting corner (-100, 0, 160) becomes (-1, 0, 1.6) at scale 100, and the shift (1, 0, -1)
  // moves it to (0, 0, 0.6).
  for (SymbolInfo* run : {&a, &b}) EXPECT_EQ(run->origin, Vector3(0, 0, 0.6f));
  EXPECT_EQ(a.dir, Vector3(-1, 0, 0));
  // From the corner (-100, 160), B's middle (-130, 260) lies about 73 degrees to the positive side
  // of A's direction, so the front is that direction turned by plus 90.
  EXPECT_EQ(a.forwardV3, Vector3(0, 0, 1));
  EXPECT_EQ(b.dir, Vector3(0, 0, 1));
  EXPECT_EQ(b.forwardV3, Vector3(-1, 0, 0));
}

TEST_F(FurnitureKitchenTest, ARunThatMeetsAnOrientedRunAwayFromItsCornerStartsPastItsModules) {
  const struct Case {
    Vector3 bOrigin;
    Vector3 aOrigin;
  } cases[] = {{{5, 0, 5}, {7.7f, 0, 5}},
               // Within a unit of A's meeting corner, compared as they stand though one is a world
               // position and the other a plan one: A stays without an origin.
               {{-100, 0, 100.5f}, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bOrigin.ToString());
    auto a = std::make_shared<SymbolInfo>();
    auto b = std::make_shared<SymbolInfo>();
    a->width = 300, a->height = 60, a->center = {-250, 0, 130};
    b->origin = c.bOrigin, b->dir = {1, 0, 0}, b->moduleCnt = 2, b->center = {-130, 0, 260};
    // A's corners in the order of RunCorners. Index 0 pairs with index 3 because A is wider than
    // tall, which gives the direction (-1, 0, 0).
    const Corners p = {Vector3(-100, 0, 100), Vector3(-100, 0, 160), Vector3(-400, 0, 160), Vector3(-400, 0, 100)};
    FurnitureManager kitchen;
    kitchen.scaleFactor = 100;
    // Never read here: b already has an origin, so its corners are not needed.
    const Corners q = {};
    EXPECT_EQ(kitchen.CalcOriginDirForward(a, b, p, q, 0, 0), SymbolList{a});
    EXPECT_EQ(a->origin, c.aOrigin);
    EXPECT_EQ(a->dir, Vector3(-1, 0, 0));
  }
}

// A and B along the wall z = 100 and C across both: three meeting pairs form no group.
TEST_F(FurnitureKitchenTest, RunsMeetingInThreePairsArePlacedEachAgainstItsOwnWall) {
  FurniturePlan plan(100);
  plan.Room("k").Box("k", -100, 100, -600, 400);
  // A covers x from -370 to -150 and B from -570 to -370, so they touch at x = -370; C covers -400
  // to -300 from z = 160 up and touches both.
  plan.Symbol("A", "#ffff00", {-150, 100}, 220, 60);
  plan.Symbol("B", "#ffff00", {-370, 100}, 200, 60);
  plan.Symbol("C", "#ffff00", {-300, 160}, 100, 140);
  ASSERT_TRUE(Place(plan));
  EXPECT_TRUE(furniture.kitchenGroups.empty());
  // The three runs still come back from DivideKitchenGroups although no group is stored under a
  // key.
  EXPECT_EQ(furniture.groupedKitchens.size(), 3u);
  const std::vector<Testing::PlacedObject> modules = Placed("kitchenM");
  ASSERT_GE(modules.size(), 4u);
  for (const Testing::PlacedObject& m : modules) {
    // The wall at z = 1 plus 0.7 out from it.
    EXPECT_NEAR(m.position.z, 1.7f, 1e-4f) << m.position;
    EXPECT_LT(m.position.x, -1) << m.position;
  }
}

// The kitchen x in [-600, -100], z in [100, 400]; the run x in [-470, -150] along the wall z = 100.
TEST_F(FurnitureKitchenTest, AStraightRunIsFilledWithUnitModulesAndFixturesWhereSubSymbolsLie) {
  // Symbols of 20 by 20 inside the run's rectangle: the stove covers x from -210 to -190, the
  // sinks -310 to -290 and -300 to -280. The expected lists stay at three names, so a fixture
  // replaces a module and adds none.
  const struct Sub {
    const char* color;
    float x, z;
  } stove{"#ff01eb", -190, 110}, sink{"#ffc800", -290, 110}, sinkToo{"#ffc800", -280, 130};
  const struct Case {
    const char* what;
    const char* color;
    std::vector<Sub> subs;
    std::vector<std::string> modules;
  } cases[] = {
      {"plain", "#ffff00", {}, {"kitchenM", "kitchenM", "kitchenM"}},
      {"a stove in the middle", "#ffff00", {stove}, {"kitchenM", "stove", "kitchenM"}},
      {"with wall cabinets", "#ffc8c8", {stove}, {"kitchen_w_closet", "stove_w_closet", "kitchen_w_closet"}},
      {"two sinks at the last module", "#ffff00", {sink, sinkToo}, {"kitchenM", "kitchen_sink", "kitchen_sink"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FurniturePlan plan(100);
    plan.Room("k").Box("k", -100, 100, -600, 400);
    for (const Sub& s : c.subs) plan.Symbol(s.color, s.color, {s.x, s.z}, 20, 20);
    plan.Symbol("run", c.color, {-150, 100}, 320, 60);
    ASSERT_TRUE(Place(plan, {1, 0, -1}));
    ASSERT_EQ(layers->SpaceLayers.size(), 2u);
    Engine::GameObject* group = layers->SpaceLayers[1].get();
    EXPECT_EQ(group->name(), "kitchenGroup");
    const std::vector<Testing::PlacedObject> modules = Placed();
    std::vector<Testing::PlacedObject> inGroup;
    for (const Testing::PlacedObject& m : modules)
      if (m.parent == "kitchenGroup") inGroup.push_back(m);
    EXPECT_EQ(Names(inGroup), c.modules);
    ASSERT_EQ(inGroup.size(), 3u);
    // From the wall's start at (-1, 0, 1), along -x, 0.7 units out from the wall.
    for (std::size_t i = 0; i < 3; ++i) {
      ExpectNear(inGroup[i].position, Vector3(-1.7f - static_cast<float>(i), 0, 1.7f) + Vector3(1, 0, -1));
      EXPECT_NEAR(inGroup[i].yaw, 0, 1e-3f);
    }
    EXPECT_TRUE(plan.FlatWall("ks").isOccupied);
    // The layer list outlives a case, so the group and its entry are removed together; otherwise
    // the next case would find more than two layers.
    Engine::DestroyImmediate(group);
    layers->SpaceLayers.resize(1);
  }
}

// Only the wall along x = -100, 40 away, is in reach, and it does not run along the run.
TEST_F(FurnitureKitchenTest, ARunWithNoWallAlongItFacesAQuarterTurnFromItsDirectionPulledBackAUnit) {
  FurniturePlan plan(100);
  plan.Room("k").Box("k", -100, 100, -600, 400);
  // The run's near end is 40 from the wall x = -100, inside the 50 that FindCandidateWalls
  // accepts; the wall z = 100 is 100 away and falls outside.
  plan.Symbol("run", "#ffff00", {-140, 200}, 200, 40);
  ASSERT_TRUE(Place(plan));
  const std::vector<Testing::PlacedObject> modules = Placed("kitchenM");
  ASSERT_EQ(modules.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    ExpectNear(modules[i].position, {-1.7f - static_cast<float>(i), 0, 0.7f});
    EXPECT_NEAR(modules[i].yaw, 0, 1e-3f);
  }
}

// The wall from (-100, 120) to (-500, 280) crosses the run x in [-450, -150], z in [170, 270] at
// (-225, 170) and (-450, 260).
TEST_F(FurnitureKitchenTest, ARunOnASlantedWallIsFilledBetweenTheCrossingsFromTheOneNearerTheWallsEnd) {
  FurniturePlan plan(100);
  plan.Room("k").Wall("slant", {-100, 120}, {-500, 280}).Wall("far", {-500, 600}, {-100, 600});
  plan.Symbol("run", "#ffff00", {-150, 170}, 300, 100);
  ASSERT_TRUE(Place(plan));
  const std::vector<Testing::PlacedObject> modules = Placed("kitchenM");
  ASSERT_EQ(modules.size(), 2u);
  // The crossing (-450, 260) at scale 100. The crossings are about 242 apart, which leaves room
  // for two whole modules.
  const Vector3 start(-4.5f, 0, 2.6f);
  const Vector3 d = Vector3(225, 0, -90).normalized();
  // At right angles to d, since 225 * 160 - 90 * 400 = 0, and pointing toward the far wall at z =
  // 600.
  const Vector3 f = Vector3(160, 0, 400).normalized();
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(modules[i].position, start + d * (static_cast<float>(i) + 0.7f) + f * 0.7f, 1e-3f);
    EXPECT_NEAR(modules[i].yaw, FurnitureMath::SignedAngle(Vector3::forward(), f), 1e-2f);
  }
  EXPECT_TRUE(plan.FlatWall("slant").isOccupied);
}

}  // namespace
}  // namespace Plimora
