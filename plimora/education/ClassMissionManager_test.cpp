/*
 * Runs the manager and the mission helper against the fixture's dev backend. A test defines
 * missions there, places the points that belong to them and then loads a manager, because the load
 * checks the points once, at its end. Refusals are scripted per endpoint, and the recorded
 * requests show what was sent and what was held back.
 */
#include "plimora/education/ClassMissionManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/education/ClassMissionTesting.h"

namespace Plimora::Testing {
namespace {

using States = ClassMission::States;

class ClassMissionManagerTest : public ClassMissionTest {
 protected:
  // An unlisted mission gives -1 cast to the enum in place of a null dereference.
  static States StateOf(const ClassMissionManager& manager, int missionId) {
    const ClassMission* mission = manager.GetMission(missionId);
    return mission ? mission->state : static_cast<States>(-1);
  }
};

TEST_F(ClassMissionManagerTest, OnlyAMissionWithALinkedStartPointInTheTownCanBePlayed) {
  const int linked = DefineMission("횡단보도");
  const int unlinked = DefineMission("신호등");
  const int deleted = DefineMission("육교");
  StartPoint(10, linked, 11);
  EndPoint(11, 10);
  // With no end id the stored connectedPlacedId is 0, so this point counts as unlinked; the third
  // mission gets no point at all. Both must read as None.
  StartPoint(20, unlinked);

  ClassMissionManager* manager = LoadedManager();
  const auto missions = manager->GetClassMissions();
  ASSERT_TRUE(missions.has_value());
  ASSERT_EQ(missions->size(), 3u);
  EXPECT_EQ((*missions)[0].id, linked) << "ordered by id";
  EXPECT_EQ((*missions)[0].name, "횡단보도");
  EXPECT_EQ((*missions)[0].description, "횡단보도 설명");
  EXPECT_EQ(StateOf(*manager, linked), States::Mission);
  EXPECT_EQ(StateOf(*manager, unlinked), States::None);
  EXPECT_EQ(StateOf(*manager, deleted), States::None);
  EXPECT_TRUE(manager->IsMissionStartable(linked));
  EXPECT_FALSE(manager->IsMissionStartable(unlinked));
  EXPECT_EQ(manager->GetMission(999), nullptr);
}

TEST_F(ClassMissionManagerTest, AStateChangesOnlyWhenTheBackendTakesIt) {
  const int mission = DefineMission("횡단보도");
  StartPoint(10, mission, 11);
  EndPoint(11, 10);
  ClassMissionManager* manager = LoadedManager();

  backend.Script("ClassRoom/SetMyClassMissionStatus", Reply::Envelope(500, "busy"));
  {
    Engine::LogCapture quiet;
    EXPECT_FALSE(Await(manager->StartMission(mission)));
  }
  EXPECT_EQ(StateOf(*manager, mission), States::Mission);
  // Takes the scripted refusal off so that the next calls get the dev backend's own answer.
  Unscript();

  EXPECT_TRUE(Await(manager->StartMission(mission)));
  EXPECT_EQ(StateOf(*manager, mission), States::InProgress);
  EXPECT_TRUE(manager->IsMissionCompletable(mission));
  EXPECT_TRUE(Await(manager->CompleteMission(mission)));
  EXPECT_EQ(StateOf(*manager, mission), States::Complete);
  EXPECT_FALSE(Await(manager->StartMission(999))) << "a mission it does not list";
  const auto sent = backend.Requests("ClassRoom/SetMyClassMissionStatus");
  // Three requests: the refused start, the accepted start and the completion. Mission 999 fails
  // the local lookup and sends nothing, so sent[1] carries InProgress as 8702 and sent[2] Complete
  // as 8703.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].Field("educationMissionStatusCode"), "8702");
  EXPECT_EQ(sent[2].Field("educationMissionStatusCode"), "8703");
  EXPECT_EQ(sent[2].Field("classSeqNo"), std::to_string(kClass));

  // The progress comes back with the next load.
  manager->LoadMissions();
  // Initialized is still true from the first load, so the wait is for the mission itself to be
  // listed again.
  ASSERT_TRUE(FramesUntilReply([&] { return manager->GetMission(mission) != nullptr; }));
  EXPECT_EQ(StateOf(*manager, mission), States::Complete);
}

TEST_F(ClassMissionManagerTest, BeforeALoadHasEndedNothingIsListedOrSent) {
  const int mission = DefineMission("횡단보도");
  backend.Script("ClassRoom/GetMyClassMissionList", Reply::Envelope(500, "busy"));
  Engine::GameObject* root = Engine::GameObject::Create("RoadEducationTown");
  // LoadedManager does not fit here: it expects Initialized to become true, which a refused list
  // prevents.
  auto* manager = root->AddComponent<ClassMissionManager>();
  Engine::LogCapture quiet;
  // The request has to be seen first; waiting for replies to settle before it is sent could end
  // too early.
  ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("ClassRoom/GetMyClassMissionList").empty(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());

  EXPECT_FALSE(manager->Initialized());
  EXPECT_FALSE(manager->GetClassMissions().has_value());
  EXPECT_EQ(manager->GetMission(mission), nullptr);
  EXPECT_FALSE(manager->IsMissionStartable(mission));
  EXPECT_FALSE(Await(manager->StartMission(mission)));
  EXPECT_TRUE(backend.Requests("ClassRoom/SetMyClassMissionStatus").empty());
}

TEST_F(ClassMissionManagerTest, TheHelperCreatesRenamesAndReadsDefinitions) {
  const int mission = DefineMission("횡단보도");
  EXPECT_GT(mission, 0);
  EXPECT_EQ(Await(ClassMissionHelper::CreateOrSetMission(mission, "건널목", "천천히")), mission);
  const auto [name, description] = Await(ClassMissionHelper::GetMission(mission));
  EXPECT_EQ(name, "건널목");
  EXPECT_EQ(description, "천천히");
  EXPECT_EQ(Await(ClassMissionHelper::GetMission(mission + 100)), ClassMissionHelper::MissionTexts{});

  // Forgets the lookups above, so the empty check below speaks for id 0 alone.
  backend.ClearRecorded();
  EXPECT_EQ(Await(ClassMissionHelper::GetMission(0)), ClassMissionHelper::MissionTexts{});
  EXPECT_TRUE(backend.Requests("ClassRoom/GetEducationMission").empty());
  Engine::LogCapture quiet;
  // 0 is the helper's failure result on both paths: changing an unknown id here, creating with id
  // 0 below.
  EXPECT_EQ(Await(ClassMissionHelper::CreateOrSetMission(mission + 100, "없음", "")), 0) << "the backend refuses";
  backend.Script("ClassRoom/CreateEducationMission", Reply::Envelope(500, "busy"));
  EXPECT_EQ(Await(ClassMissionHelper::CreateOrSetMission(0, "새것", "")), 0);
}

}  // namespace
}  // namespace Plimora::Testing
