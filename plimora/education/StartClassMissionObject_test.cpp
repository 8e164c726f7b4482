/*
 * Checks the link between start and end points in three situations: changed by request, read at
 * load and released on deletion. Each test places points with known ids and compares both the
 * custom data and the in-memory links; the tests of linking and deletion also look at what the
 * backend received. StartData takes a mission number and an end point's placed id, and EndData
 * takes a start point's placed id.
 */
#include "plimora/education/StartClassMissionObject.h"

#include <gtest/gtest.h>

#include "plimora/education/ClassMissionTesting.h"

namespace Plimora::Testing {
namespace {

using StartClassMissionObjectTest = ClassMissionTest;

TEST_F(StartClassMissionObjectTest, LinksAreKeptOnBothSidesAndEachChangeReachesTheBackend) {
  const int a = DefineMission("횡단보도");
  const int b = DefineMission("신호등");
  StartClassMissionObject* startA = StartPoint(10, a);
  StartClassMissionObject* startB = StartPoint(20, b);
  EndClassMissionObject* first = EndPoint(11);
  EndClassMissionObject* second = EndPoint(21);
  engine.Frames(1);
  // Drops the requests made by the setup, so EndPointFlags lists only the link changes below.
  backend.ClearRecorded();

  Await(first->ConnectStartObject(startA));
  EXPECT_EQ(Stored(startA), StartData(a, 11));
  EXPECT_EQ(Stored(first), EndData(10));
  EXPECT_EQ(first->MissionID(), a);

  // Taking a mission linked elsewhere unlinks its former end point.
  Await(second->ConnectStartObject(startA));
  // The start point now names 21, and the end point at 11 must have been rewritten to 0; otherwise
  // two end points would claim the same mission.
  EXPECT_EQ(Stored(startA), StartData(a, 21));
  EXPECT_EQ(Stored(first), R"({"EndClassMissionObject":{"connectedPlacedId":0}})");
  EXPECT_FALSE(first->IsConnected());
  EXPECT_EQ(Stored(second), EndData(10));

  // Relinking an end point first releases the mission it had.
  Await(second->ConnectStartObject(startB));
  EXPECT_EQ(Stored(startA), StartData(a, 0));
  EXPECT_EQ(Stored(startB), StartData(b, 21));
  EXPECT_EQ(second->MissionID(), b);

  const std::string A = std::to_string(a), B = std::to_string(b);
  // One entry for each request, in order: a linked to 11, a moved to 21, a released, b linked.
  // Moving a sends no N in between, because the mission has an end point before and after.
  EXPECT_EQ(EndPointFlags(), (std::vector<std::string>{A + "Y", A + "Y", A + "N", B + "Y"}));
  const auto missions = Await(Network::MiboNetworkManager::Instance().GetEducationMission(kTown));
  ASSERT_TRUE(missions.has_value());
  std::string flags;
  for (const auto& m : missions->educationMissionList) flags += m.educationMissionEndPointYn.value_or("?");
  // The backend keeps the last flag sent for each mission: N for a, Y for b.
  EXPECT_EQ(flags, "NY");
}

TEST_F(StartClassMissionObjectTest, AtLoadTheStartPointsLinkWinsAndBrokenLinksReadAsUnlinked) {
  // Point 10 links to 11, which claims 99 instead; 12 claims 10, which does not link back; 30
  // links to a start point; 40 links to an id that was not placed; 50 holds data of another kind
  // only.
  StartClassMissionObject* start = StartPoint(10, 5, 11);
  EndClassMissionObject* disagreeing = EndPoint(11, 99);
  EndClassMissionObject* stale = EndPoint(12, 10);
  StartClassMissionObject* toAStart = StartPoint(30, 6, 10);
  EndClassMissionObject* toNothing = EndPoint(40, 777);
  StartClassMissionObject* unreadable = PlacePoint<StartClassMissionObject>(50, R"({"RoadSign":["새싹로"]})");
  engine.Frames(1);

  EXPECT_EQ(start->ConnectedEnd(), disagreeing);
  EXPECT_EQ(disagreeing->ConnectedStart(), start);
  EXPECT_EQ(Stored(disagreeing), EndData(10)) << "the end point is rewritten to agree";
  EXPECT_EQ(Stored(start), StartData(5, 11));
  EXPECT_EQ(stale->ConnectedStart(), start) << "an end point's own load does not rewrite the start point";
  EXPECT_EQ(Stored(start), StartData(5, 11));
  EXPECT_FALSE(toAStart->IsConnected());
  EXPECT_EQ(toAStart->MissionID(), 6);
  EXPECT_FALSE(toNothing->IsConnected());
  EXPECT_EQ(toNothing->MissionID(), 0);
  EXPECT_EQ(unreadable->MissionID(), 0);
  EXPECT_EQ(Stored(unreadable), R"({"RoadSign":["새싹로"]})") << "a start point's load writes nothing of its own";

  // A new mission starts unlinked; the same one changes nothing.
  start->SetMissionID(5);
  EXPECT_TRUE(start->IsConnected());
  // Going from 5 to 8 releases the end point at 11, so both records end with a placed id of 0.
  start->SetMissionID(8);
  EXPECT_EQ(Stored(start), StartData(8, 0));
  EXPECT_EQ(Stored(disagreeing), R"({"EndClassMissionObject":{"connectedPlacedId":0}})");
}

TEST_F(StartClassMissionObjectTest, DeletingAPointReleasesItsMission) {
  const int a = DefineMission("횡단보도");
  const int b = DefineMission("신호등");
  StartClassMissionObject* startA = StartPoint(10, a, 11);
  EndClassMissionObject* endA = EndPoint(11, 10);
  StartPoint(20, b, 21);
  EndClassMissionObject* endB = EndPoint(21, 20);
  StartClassMissionObject* empty = StartPoint(30);
  engine.Frames(1);
  backend.ClearRecorded();

  // Three deletions with different effects: a start point with a mission removes that mission, an
  // end point only reports that its mission lost its end, and a start point without a mission
  // sends nothing.
  startA->Editable()->OnDelete();
  EXPECT_EQ(Stored(endA), R"({"EndClassMissionObject":{"connectedPlacedId":0}})");
  endB->Editable()->OnDelete();
  empty->Editable()->OnDelete();
  ASSERT_TRUE(FramesUntilRepliesSettle());

  const auto removed = backend.Requests("ClassRoom/RemoveEducationMission");
  ASSERT_EQ(removed.size(), 1u) << "a start point without a mission removes nothing";
  EXPECT_EQ(removed[0].Field("educationMissionSeqNo"), std::to_string(a));
  // Only b appears. Deleting the start point of a unlinks it without reporting a lost end point,
  // since the mission itself is removed.
  EXPECT_EQ(EndPointFlags(), std::vector<std::string>{std::to_string(b) + "N"});
  const auto left = Await(Network::MiboNetworkManager::Instance().GetEducationMission(kTown));
  ASSERT_TRUE(left.has_value());
  ASSERT_EQ(left->educationMissionList.size(), 1u);
  EXPECT_EQ(left->educationMissionList[0].educationMissionSeqNo, b);
}

}  // namespace
}  // namespace Plimora::Testing
