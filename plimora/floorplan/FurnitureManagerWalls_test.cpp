/*
 * Checks the wall geometry of FurnitureManager: how far points lie from walls, which walls a
 * symbol may belong to, where walls cross a symbol, which side is indoors, and how two walls
 * become one. Walls are built by hand or taken from a small plan, and a symbol's rectangle grows
 * from its position toward -x and +z. The merge tests share a fixture whose manager must have its
 * rooms set before it can merge. Some results have no separate failure value: (100, 100, 100) or
 * the zero vector stands for nothing found, and the expected values rely on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plimora/floorplan/FurnitureManager.h"
#include "plimora/floorplan/FurnitureMath.h"
#include "plimora/floorplan/FurnitureTesting.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using Testing::FurniturePlan;

// The length is filled in here because these walls do not pass through SetRoomsInfo, which
// computes it for the walls of a plan. The float lists startPos and endPos stay empty, which a
// merge test checks. The default room "r" is the one the merge fixture's plan contains.
std::shared_ptr<WallInfo> Segment(std::string id, Vector3 start, Vector3 end, std::string room = "r") {
  auto wall = std::make_shared<WallInfo>();
  wall->wallID = std::move(id);
  wall->room = std::move(room);
  wall->startPosV3 = start;
  wall->endPosV3 = end;
  wall->length = (end - start).magnitude();
  return wall;
}

// The centre comes from the manager's own rule, so it cannot disagree with the position and sides.
// A 40x20 symbol at (-100, 0, 100) gets the centre (-120, 0, 110).
SymbolInfo SymbolRect(Vector3 pos, int width, int height) {
  SymbolInfo symbol;
  symbol.posV3 = pos;
  symbol.width = width;
  symbol.height = height;
  symbol.center = FurnitureManager::SymbolCenter(symbol);
  return symbol;
}

// The offset runs from the foot of the perpendicular to the point: from (-20, 0, 7) to (-3, 0, 7)
// it is (17, 0, 0). When the foot falls outside the segment, the offset becomes (100, 100, 100).
TEST(FurnitureManagerWallsTest, TheOffsetToASegmentIsRealOnlyWhereItsFootLiesOnTheSegment) {
  const struct Case {
    Vector3 point, start, end, offset, foot;
  } cases[] = {
      {{0, 0, 5}, {-10, 0, 0}, {10, 0, 0}, {0, 0, 5}, {0, 0, 0}},
      {{0, 0, 5}, {1, 0, 0}, {10, 0, 0}, {100, 100, 100}, {0, 0, 0}},
      // A foot on the wall's end point is on the segment.
      {{-10, 0, 5}, {-10, 0, 0}, {10, 0, 0}, {0, 0, 5}, {-10, 0, 0}},
      {{-3, 0, 7}, {-20, 0, 2}, {-20, 0, 12}, {17, 0, 0}, {-20, 0, 7}},
  };
  FurnitureManager furniture;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point.ToString() + " " + c.start.ToString());
    EXPECT_EQ(furniture.DistancePoint2Vector(c.point, c.start, c.end), c.offset);
    EXPECT_EQ(furniture.posToWall, c.foot);
  }
  // A wall of no length has no foot.
  const Vector3 none = furniture.DistancePoint2Vector({0, 0, 5}, {-4, 0, 4}, {-4, 0, 4});
  EXPECT_EQ(none, Vector3(100, 100, 100));
  EXPECT_NEAR(furniture.FindNearestWall({0, 0, 5}, *Segment("w", {1, 0, 0}, {10, 0, 0})), 173.205f, 1e-3f);
}

// One wall along the sampled axis at every whole offset, so each sample names the wall at its own
// offset.
TEST(FurnitureManagerWallsTest, CandidateWallsComeFromSevenSamplesOnEachLongEdge) {
  // The offsets are multiples of a seventh of the longer side, rounded. For 10 the step is 1.43,
  // so the samples fall at 0, 1.43, 2.86, 4.29, 5.71, 7.14 and 8.57, giving 0, 1, 3, 4, 6, 7, 9.
  // The far end of the edge is not sampled.
  const struct Case {
    int width, height;
    std::vector<int> offsets;
  } cases[] = {
      {10, 4, {0, 1, 3, 4, 6, 7, 9}},
      {14, 4, {0, 2, 4, 6, 8, 10, 12}},
      {4, 10, {0, 1, 3, 4, 6, 7, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const bool wide = c.height < c.width;
    RoomInfo room;
    room.roomID = "r";
    for (int o = 0; o <= 14; ++o) {
      const std::string id = "o" + std::to_string(o);
      // x falls and z grows with the offset, following the way a symbol extends from its position.
      // The walls run from 90 to 120 across the symbol, so they pass through both of its long
      // edges and a sample at a whole offset lies exactly on its wall.
      const float at = wide ? -100.0f - static_cast<float>(o) : 100.0f + static_cast<float>(o);
      room.walls.push_back(wide ? Segment(id, {at, 0, 90}, {at, 0, 120}) : Segment(id, {-90, 0, at}, {-120, 0, at}));
    }
    FurnitureManager furniture;
    Engine::Result<CandidateWalls> found = furniture.FindCandidateWalls(&room, SymbolRect({-100, 0, 100}, c.width, c.height));
    ASSERT_TRUE(found);
    std::vector<std::string> ids;
    for (const auto& [wall, distance] : *found) {
      ids.push_back(wall->wallID);
      EXPECT_EQ(distance, 0);
    }
    std::vector<std::string> expected;
    for (int o : c.offsets) expected.push_back("o" + std::to_string(o));
    // This fixes three things at once: the order follows the samples, a wall met from both long
    // edges is listed once, and a wall that is near but not the nearest to a sample, such as o2
    // for the 10x4 symbol, stays out.
    EXPECT_EQ(ids, expected);
  }
}

TEST(FurnitureManagerWallsTest, ACandidateKeepsItsSmallestDistanceAndWallsBeyondFiftyAreNone) {
  RoomInfo room;
  room.roomID = "r";
  // Slanted, so that the samples along the symbol's edges lie at different distances from it.
  room.walls = {Segment("near", {-90, 0, 95}, {-130, 0, 85}), Segment("far", {-100, 0, 300}, {-200, 0, 300})};
  FurnitureManager furniture;
  Engine::Result<CandidateWalls> found = furniture.FindCandidateWalls(&room, SymbolRect({-100, 0, 100}, 20, 4));
  ASSERT_TRUE(found);
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ(found->front().first->wallID, "near");
  float smallest = 1000;
  // Recomputes the distances along the edge at z = 100 only. The wall lies below it in z, so the
  // other long edge at z = 104 is farther away and cannot supply the minimum. The first sample
  // wins here, at about 7.28, while the "far" wall is almost 200 away.
  for (int i = 0; i < 7; ++i)
    smallest =
        std::fmin(smallest, furniture.FindNearestWall(
                                {-100 - FurnitureMath::R(20.0f / 7 * static_cast<float>(i)), 0, 100}, *room.walls[0]));
  EXPECT_EQ(found->front().second, smallest);
  // A missing room is reported as a failed result, not as an empty candidate list. SetSymbols
  // turns the same failure into a logged error for the symbol.
  EXPECT_FALSE(furniture.FindCandidateWalls(nullptr, SymbolRect({-100, 0, 100}, 20, 4)));
}

// The tolerance applies around every multiple of 90 degrees, in both directions: 86 is 4 away from
// 90 and passes, 84.9 is 5.1 away and does not. The values stop at 4.9 and 5.1, so rounding in the
// cosine and sine cannot tip a case over the limit.
TEST(FurnitureManagerWallsTest, AWallIsAxisAlignedWithinFiveDegrees) {
  const struct Case {
    float degrees;
    bool aligned;
  } cases[] = {{0, true},    {4.9f, true},  {5.1f, false},  {-4.9f, true}, {-5.1f, false}, {45, false},
               {86, true},   {94.9f, true}, {95.1f, false}, {-90, true},   {176, true},    {174, false},
               {-176, true}, {-174, false}, {180, true},    {84.9f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    const float radians = c.degrees * Engine::Mathf::Deg2Rad;
    // A positive signed angle from +x turns toward -z.
    const Vector3 start(-500, 0, 500);
    const Vector3 end = start + Vector3(std::cos(radians), 0, -std::sin(radians)) * 100;
    EXPECT_EQ(FurnitureManager::CheckWallOrientation(CandidateWall(Segment("w", start, end), 7)), c.aligned);
  }
  // The overload for a whole candidate list answers false when there are no candidates.
  EXPECT_FALSE(FurnitureManager::CheckWallOrientation(CandidateWalls{}));
}

// Each pair straddles one wall by two units to either side, and the inner point may come first or
// second. The last pair lies wholly outside, which yields the zero vector.
TEST(FurnitureManagerWallsTest, TheInsidePointIsTheOneTheRoomsWallsEncloseMergedWallsAside) {
  // The room x in [-300, -100], z in [100, 300].
  FurniturePlan plan(100);
  plan.Room("r").Box("", -100, 100, -300, 300);
  const WallList& walls = plan.OwnRoom(0).walls;
  const struct Case {
    Vector3 a, b, inside;
  } cases[] = {
      {{-200, 0, 98}, {-200, 0, 102}, {-200, 0, 102}}, {{-200, 0, 298}, {-200, 0, 302}, {-200, 0, 298}},
      {{-98, 0, 200}, {-102, 0, 200}, {-102, 0, 200}}, {{-302, 0, 200}, {-298, 0, 200}, {-298, 0, 200}},
      {{-400, 0, 200}, {-404, 0, 200}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a.ToString());
    EXPECT_EQ(FurnitureManager::FindInsideForward({c.a, c.b}, walls), c.inside);
  }
  // Thickness 2 is the mark MergeWalls puts on its result. The list holds shared pointers, so the
  // walls can be changed through the const reference. With every wall marked, none is left to
  // enclose the first pair and its answer turns from (-200, 0, 102) to zero.
  for (const auto& wall : walls) wall->thickness = 2;
  EXPECT_EQ(FurnitureManager::FindInsideForward({cases[0].a, cases[0].b}, walls), Vector3::zero());
  // The plain crossing test counts every wall.
  EXPECT_TRUE(FurnitureManager::isSymbolInside({-200, 0, 150}, walls));
  EXPECT_FALSE(FurnitureManager::isSymbolInside({-400, 0, 150}, walls));
  EXPECT_EQ(FurnitureManager::FindCenter(walls), Vector3(-200, 0, 200));
  EXPECT_EQ(FurnitureManager::FindCenter({}), Vector3::zero());
}

// The zero vector means no crossing, so a true crossing at the origin looks the same as none.
// Touching at a shared start does not count either.
TEST(FurnitureManagerWallsTest, SegmentsCrossInsideBothOrNotAtAll) {
  const struct Case {
    Vector3 a1, a2, b1, b2, cross;
  } cases[] = {
      {{-10, 0, 5}, {-30, 0, 5}, {-20, 0, 0}, {-20, 0, 10}, {-20, 0, 5}},
      {{-10, 0, 5}, {-30, 0, 25}, {-30, 0, 5}, {-10, 0, 25}, {-20, 0, 15}},
      // Parallel, beyond an end of either segment, from one start, and at the origin.
      {{-10, 0, 5}, {-30, 0, 5}, {-10, 0, 6}, {-30, 0, 6}, {0, 0, 0}},
      {{-10, 0, 5}, {-15, 0, 5}, {-20, 0, 0}, {-20, 0, 10}, {0, 0, 0}},
      {{-10, 0, 5}, {-30, 0, 5}, {-20, 0, 6}, {-20, 0, 10}, {0, 0, 0}},
      {{-10, 0, 5}, {-30, 0, 5}, {-10, 0, 5}, {-10, 0, 25}, {0, 0, 0}},
      {{5, 0, 0}, {-5, 0, 0}, {0, 0, -5}, {0, 0, 5}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a1.ToString() + c.a2.ToString() + c.b1.ToString() + c.b2.ToString());
    EXPECT_EQ(FurnitureManager::GetIntersectionPoint(c.a1, c.a2, c.b1, c.b2), c.cross);
  }
}

TEST(FurnitureManagerWallsTest, CrossingsAreTheWallsPointsOnTheEdgesOrTheRunsEnds) {
  // The symbol spans x in [-140, -100], z in [100, 120] (wide) or [100, 160] (tall).
  const SymbolInfo wide = SymbolRect({-100, 0, 100}, 40, 20);
  const SymbolInfo tall = SymbolRect({-100, 0, 100}, 40, 60);
  const SymbolInfo square = SymbolRect({-100, 0, 100}, 40, 40);
  using Points = std::vector<Vector3>;
  // With the orthogonal flag set and no real crossing, a symbol that is not square still gets two
  // points. A wall lying along the long side lends its own coordinate, as in (-95, 0, 100) and
  // (-95, 0, 160). A wall across the short side gives the ends of the run, nearer end first: at x
  // = -95 the end -100 leads, at x = -150 the end -140 does. A slanted wall lends its start
  // point's coordinate.
  const struct Case {
    const char* what;
    std::shared_ptr<WallInfo> wall;
    const SymbolInfo* symbol;
    bool orthogonal;
    Points crosses;
  } cases[] = {
      {"through", Segment("w", {-90, 0, 110}, {-150, 0, 110}), &wide, true, {{-140, 0, 110}, {-100, 0, 110}}},
      {"one end inside", Segment("w", {-120, 0, 110}, {-150, 0, 110}), &wide, false, {{-140, 0, 110}}},
      {"square, missed", Segment("w", {-90, 0, 90}, {-150, 0, 90}), &square, true, {}},
      {"along z, tall", Segment("w", {-95, 0, 80}, {-95, 0, 200}), &tall, true, {{-95, 0, 100}, {-95, 0, 160}}},
      {"along z, wide, near pos.x",
       Segment("w", {-95, 0, 80}, {-95, 0, 200}),
       &wide,
       true,
       {{-100, 0, 100}, {-140, 0, 100}}},
      {"along z, wide, far from pos.x",
       Segment("w", {-150, 0, 80}, {-150, 0, 200}),
       &wide,
       true,
       {{-140, 0, 100}, {-100, 0, 100}}},
      {"along x, tall, near pos.z",
       Segment("w", {-90, 0, 95}, {-200, 0, 95}),
       &tall,
       true,
       {{-100, 0, 100}, {-100, 0, 160}}},
      {"along x, tall, far from pos.z",
       Segment("w", {-90, 0, 170}, {-200, 0, 170}),
       &tall,
       true,
       {{-100, 0, 160}, {-100, 0, 100}}},
      {"along x, wide", Segment("w", {-90, 0, 95}, {-200, 0, 95}), &wide, true, {{-100, 0, 95}, {-140, 0, 95}}},
      {"slanted, tall", Segment("w", {-90, 0, 90}, {-60, 0, 60}), &tall, true, {{-90, 0, 100}, {-90, 0, 160}}},
      {"slanted, wide", Segment("w", {-90, 0, 90}, {-60, 0, 60}), &wide, true, {{-100, 0, 90}, {-140, 0, 90}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FurnitureManager::GetCrosses(*c.wall, *c.symbol, c.orthogonal), c.crosses);
  }
}

// Walls a and b lie on one line and share the end (-200, 100), while c turns off at a right angle,
// so one plan offers both a pair that joins and a pair that must not.
class FurnitureMergeTest : public ::testing::Test {
 protected:
  FurnitureMergeTest() {
    plan.Room("r")
        .Wall("a", {-100, 100}, {-200, 100})
        .Wall("b", {-200, 100}, {-300, 100})
        .Wall("c", {-300, 100}, {-300, 200});
    furniture.InitializePlf(plan.info, {});
    // EXPECT is used because the fatal ASSERT macros return from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(furniture.SetRoomsInfo(plan.info->rooms, plan.info->walls).ok());
  }
  // A failed merge records a test failure and hands back null. Being parallel is not a condition
  // for success: walls that do not join still give a wall, so callers have to look at its id.
  std::shared_ptr<WallInfo> Merge(std::shared_ptr<WallInfo> w0, std::shared_ptr<WallInfo> w1) {
    Engine::Result<std::shared_ptr<WallInfo>> merged = furniture.MergeWalls({w0, w1});
    EXPECT_TRUE(merged);
    return merged ? *merged : nullptr;
  }
  FurniturePlan plan{100};
  FurnitureManager furniture;
};

TEST_F(FurnitureMergeTest, CollinearWallsJoinAtTheirSharedEnd) {
  const Vector3 a(-100, 0, 100), b(-200, 0, 100), c(-300, 0, 100);
  const struct Case {
    const char* what;
    Vector3 s0, e0, s1, e1;
    const char* id;
    Vector3 start, end;
  } cases[] = {
      {"w0 end at w1 start", a, b, b, c, "w0_w1", a, c},
      {"w1 end at w0 start", b, c, a, b, "w1_w0", a, c},
      {"both starts", b, a, b, c, "w1_w0", c, a},
      {"both ends", a, b, c, b, "w1_w0", c, a},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::shared_ptr<WallInfo> merged = Merge(Segment("w0", k.s0, k.e0), Segment("w1", k.s1, k.e1));
    // The id names the wall that leads, and the merged wall runs from that wall's free end to the
    // other's. When both share their start b, w1 leads, so the result goes from c to a, against
    // the direction of w0.
    EXPECT_EQ(merged->wallID, k.id);
    EXPECT_EQ(merged->startPosV3, k.start);
    EXPECT_EQ(merged->endPosV3, k.end);
    // The hand-made walls have no float coordinates, so the merged one has none; only the vector
    // ends are set.
    EXPECT_EQ(merged->startPos, (std::vector<float>{}));
    EXPECT_EQ(merged->length, 200);
    EXPECT_EQ(merged->thickness, 2);
    EXPECT_TRUE(merged->isOccupied);
    EXPECT_EQ(merged->numSplit, 1);
    EXPECT_EQ(merged->room, "r");
  }
}

TEST_F(FurnitureMergeTest, OnlyParallelWallsMergeAndTheRebuiltTwinsAreMarked) {
  WallInfo& ownA = plan.OwnWall("a");
  WallInfo& ownB = plan.OwnWall("b");
  std::shared_ptr<WallInfo> across = Merge(plan.info->rooms[0]->walls[1], plan.info->rooms[0]->walls[2]);
  // b and c meet at a right angle. The call succeeds but returns a blank wall without the merged
  // thickness, and neither source is marked as occupied.
  EXPECT_EQ(across->wallID, "");
  EXPECT_NE(across->thickness, 2);
  EXPECT_FALSE(plan.OwnWall("b").isOccupied || plan.OwnWall("c").isOccupied || plan.FlatWall("b").isOccupied);

  std::shared_ptr<WallInfo> joined = Merge(plan.info->rooms[0]->walls[0], plan.info->rooms[0]->walls[1]);
  EXPECT_EQ(joined->wallID, "a_b");
  EXPECT_EQ(joined->startPos, (std::vector<float>{-100, 0, 100}));
  EXPECT_EQ(joined->endPos, (std::vector<float>{-300, 0, 100}));
  EXPECT_TRUE(ownA.isOccupied && ownB.isOccupied);
  // The flat list's records are the ones the rebuilt rooms hold, so the marks must show there as
  // well as on the plan's own room walls. Later placement would otherwise still see a and b as
  // free.
  EXPECT_TRUE(plan.FlatWall("a").isOccupied && plan.FlatWall("b").isOccupied);
  EXPECT_FALSE(plan.FlatWall("c").isOccupied);

  // Collinear but apart: a wall of the merged kind with no id and no ends, both walls marked.
  std::shared_ptr<WallInfo> apart =
      Merge(Segment("p", {-100, 0, 400}, {-150, 0, 400}), Segment("q", {-200, 0, 400}, {-250, 0, 400}));
  // The gap between -150 and -200 prevents a join, yet the thickness is already 2. Thickness alone
  // therefore does not prove that two walls were joined; a non-empty id does.
  EXPECT_EQ(apart->wallID, "");
  EXPECT_EQ(apart->thickness, 2);
  EXPECT_EQ(apart->startPosV3, Vector3::zero());
  // "attic" is not a room of the plan, and here the merge fails outright instead of returning a
  // blank wall.
  EXPECT_FALSE(
      furniture.MergeWalls({Segment("x", {-1, 0, 1}, {-2, 0, 1}, "attic"), Segment("y", {-2, 0, 1}, {-3, 0, 1})}));
}

}  // namespace
}  // namespace Plimora
