/*
 * Checks the path from a report to its effects: counting, completion, the coin popup, the save and
 * the reload of the completed map. The tests register missions through the fixture's system, send
 * reports directly or through reporter components, and then look at the mission lists, the popups
 * and the requests the test backend recorded. Popups and requests take frames to finish, so the
 * tests wait for them before counting or moving on to the next case.
 */
#include "plimora/games/MissionSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/games/MCoinReward.h"
#include "plimora/games/MCoinRewardPopup.h"
#include "plimora/games/MissionGiver.h"
#include "plimora/games/MissionReporter.h"
#include "plimora/games/MissionTesting.h"
#include "plimora/games/SetMissionReporter.h"

namespace Plimora {
namespace {

class MissionSystemTest : public Testing::MissionTest {};

TEST_F(MissionSystemTest, ReportsReachOnlyTheirTaskAndTheCountStaysWithinTheGoal) {
  MissionSystem& system = StartedSystem();
  // An empty field falls back to what the mission expects: the case's name as code, the fixture's
  // category and the target Door. A step therefore spells out only what it changes.
  struct Step {
    std::optional<std::string> code, category, target;  // none: the task's own
    int count;
  };
  // The count is held between 0 and the goal, and an event is expected only if the held value
  // differs from the old one. Start 2, goal 3, adding 5 gives 7, held to 3: one event and
  // completion. Setting -4 from 2 gives 0 with one event, but from 0 it gives 0 again and none.
  // With a goal of 0, adding 1 is held to 0, so nothing changes or completes.
  const struct {
    const char* name;
    bool sets;
    int goal;
    int start;
    std::vector<Step> steps;
    int count;
    bool completed;
    int changes;  // count-changed events
  } cases[] = {
      {"adds", false, 3, 0, {{{}, {}, {}, 1}, {{}, {}, {}, 1}}, 2, false, 2},
      {"other code, category or target", false, 3, 0,
       {{"Other", {}, {}, 1}, {{}, "9002", {}, 1}, {{}, {}, "Window", 1}, {"open", {}, {}, 1}}, 0, false, 0},
      {"by display name", false, 3, 0, {{{}, "Open", {}, 1}}, 1, false, 1},
      {"adding past the goal completes", false, 3, 2, {{{}, {}, {}, 5}}, 3, true, 1},
      {"set above the goal completes", true, 3, 0, {{{}, {}, {}, 7}}, 3, true, 1},
      {"set below zero from zero raises nothing", true, 3, 0, {{{}, {}, {}, -4}}, 0, false, 0},
      {"set below zero from two", true, 3, 2, {{{}, {}, {}, -4}}, 0, false, 1},
      {"an unchanged count", true, 3, 2, {{{}, {}, {}, 2}}, 2, false, 0},
      {"a goal of 0 never completes", false, 0, 0, {{{}, {}, {}, 1}, {{}, {}, {}, 0}}, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The name serves as the mission code too, so it must differ between cases: unfinished
    // missions of earlier cases stay active in the same system and would count the reports as
    // well.
    auto asset = c.sets ? MakeMission<SimpleSetAction>(c.name, c.goal) : MakeMission(c.name, c.goal);
    asset->Task()->_currentSuccessCount = c.start;
    std::shared_ptr<Mission> running = system.Register(asset);
    int changes = 0;
    // Subscribed on the registered clone, after Register, so only changes caused by the steps are
    // counted.
    running->onTaskSuccessCountChanged.Add([&](Mission&, MiboTask&, int, int) { ++changes; });
    for (const Step& step : c.steps)
      system.ReceiveReport(step.code.value_or(c.name), step.category.value_or(category->TypeCode()),
                           std::string(step.target.value_or("Door")), step.count);
    EXPECT_EQ(running->Task()->CurrentSuccessCount(), c.count);
    EXPECT_EQ(running->IsCompleted(), c.completed);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(asset->Task()->CurrentSuccessCount(), c.start) << "the asset never runs";
    EXPECT_FALSE(asset->IsRegistered());
  }
}

TEST_F(MissionSystemTest, ASceneObjectTargetMatchesObjectsWhoseNameContainsItsObjectsName) {
  auto target = std::make_shared<SceneObjectTarget>();
  target->_value = Engine::GameObject::Create("Door_01");
  const struct {
    const char* reported;
    bool matches;
  } cases[] = {{"Door_01", true}, {"Door_01 (Clone)", true}, {"Door_1", false}, {"door_01", false}};
  // The match is case-sensitive and needs the whole name: Door_01 (Clone) contains Door_01, while
  // Door_1 lacks the zero and door_01 differs in its first letter.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    EXPECT_EQ(target->IsEqual(Engine::Ref<Engine::GameObject>(Engine::GameObject::Create(c.reported))), c.matches);
  }
  EXPECT_FALSE(target->IsEqual(std::string("Door_01"))) << "a text is no scene object";
  EXPECT_FALSE(target->IsEqual(Engine::Ref<Engine::GameObject>())) << "nor is a destroyed one";
}

TEST_F(MissionSystemTest, AMissionIsGivenOncePerCodeInAScene) {
  MissionSystem& system = StartedSystem();
  auto* giver = Engine::GameObject::Create("Giver")->AddComponent<MissionGiver>();
  // Two missions share the code Door with goals 2 and 5, so the goal left in the active list tells
  // which one was taken.
  giver->_missionToRegister = {MakeMission("Door", 2), MakeMission("Door", 5), MakeMission("Window", 1)};
  int registered = 0;
  system.onMissionRegistered.Add([&](Mission&) { ++registered; });
  giver->OnGive();
  // Giving again must add nothing, which is why two registrations are expected after both calls.
  giver->OnGive();
  ASSERT_EQ(system.ActiveMissions().size(), 2u);
  EXPECT_EQ(system.ActiveMissions()[0]->Task()->RequestSuccessCountToComplete(), 2) << "the first of a code wins";
  EXPECT_EQ(registered, 2);

  auto* reporter = Engine::GameObject::Create("Reporter")->AddComponent<SetMissionReporter>();
  reporter->_missionCode = "Window";
  reporter->_category = category;
  // Window is only the mission's code here; its task still wants the fixture's door as target.
  // With a goal of 1, a single report completes it.
  reporter->_taskTarget = door;
  reporter->OnReport(1);
  ASSERT_EQ(system.CompletedMissions().size(), 1u);
  // Door is still active and Window is in the completed list, so this covers both reasons for not
  // giving a mission again.
  giver->OnGive();
  EXPECT_EQ(system.ActiveMissions().size(), 1u) << "a mission completed here is not given again";
  EXPECT_EQ(registered, 2);
}

TEST_F(MissionSystemTest, ACompletedMissionAnnouncesItsCoinsIsSavedAndReloadsBalanceAndMap) {
  MissionSystem& system = StartedSystem();
  auto reward = std::make_shared<MCoinReward>();
  reward->_mcoinToAdd = "50";
  auto asset = MakeMission("Door", 2, "43");
  // Set before Register, because the running mission is cloned from the asset at that moment.
  asset->_mcoinReward = reward;
  system.Register(asset);
  auto* reporter = Engine::GameObject::Create("Reporter")->AddComponent<MissionReporter>();
  reporter->_missionCode = "Door";
  reporter->_category = category;
  reporter->_taskTarget = door;
  reporter->_countToAdd = 1;
  // A plain pointer is enough: the system's completed list keeps the mission alive for the check
  // further down.
  Mission* completed = nullptr;
  system.onMissionCompleted.Add([&](Mission& done) { completed = &done; });
  reporter->OnReport();
  // The first report brings the count to 1 of 2, so nothing may be announced yet.
  EXPECT_EQ(completed, nullptr);
  reporter->OnReport();
  ASSERT_NE(completed, nullptr);
  EXPECT_TRUE(system.ActiveMissions().empty());
  reporter->OnReport();  // ignored once complete

  std::vector<MCoinRewardPopup*> popups = CoinPopups();
  ASSERT_EQ(popups.size(), 1u);
  ASSERT_TRUE(popups[0]->_text);
  EXPECT_EQ(popups[0]->_text->text(), "Open the door 완료!\n<color=#5d65ff><b>50 W코인</b></color> 지급");
  EXPECT_FALSE(popups[0]->_warning->gameObject()->activeSelf()) << "no warning line";
  EXPECT_FALSE(reward->destroyPopup);

  // The map gains this mission only when a load made after the save comes back, so waiting for it
  // covers the save and the reload together.
  ASSERT_TRUE(TickUntil([&] { return system.ContainsInUserCompletedMissions(*completed); }));
  SettleRequests();
  auto saved = backend.Requests("Mission/SetUserMission");
  // One save for three reports shows that the report sent after completion had no effect.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Field("missionSeqNo"), "43");
  EXPECT_EQ(backend.Requests("MCoin/GetMCoin").size(), 1u);
  auto reload = backend.LastRequest("Mission/GetUserMissionByPage");
  ASSERT_TRUE(reload);
  EXPECT_EQ(reload->Field("pageNo"), "1");
  EXPECT_EQ(reload->Field("itemCountPage"), "10000");

  ASSERT_TRUE(engine.FramesUntil([&] { return reward->destroyPopup; }, 600));
  EXPECT_TRUE(CoinPopups().empty());
}

TEST_F(MissionSystemTest, ACoinRewardThatMayNotRepeatIsJudgedFromTheMapBeforeThisSave) {
  // Must come before the system starts, since its first load is what puts 43 into the map.
  CompletedBefore(43);
  MissionSystem& system = StartedSystem();
  const struct {
    const char* seqNo;
    bool allowMultiple;
    bool shown;
  } cases[] = {{"43", false, false}, {"43", true, true}, {"44", false, true}};
  // The cases share one system and its map. Mission 43 is in the map, so it pays only if repeats
  // are allowed; 44 is not, so it pays even though repeats are off, its own save not counting
  // against it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.seqNo) + (c.allowMultiple ? " multiple" : " once"));
    auto reward = std::make_shared<MCoinReward>();
    reward->_allowMultipleRewards = c.allowMultiple;
    reward->_warning = "오늘은 끝!";
    // Gives the codes Door43, Door43m and Door44, so that each report reaches just the mission of
    // its own case.
    auto asset = MakeMission(std::string("Door") + c.seqNo + (c.allowMultiple ? "m" : ""), 1, c.seqNo);
    asset->_mcoinReward = reward;
    system.Register(asset);
    Report(system, asset->MissionCode(), 1);
    std::vector<MCoinRewardPopup*> popups = CoinPopups();
    ASSERT_EQ(popups.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_TRUE(popups[0]->_warning->gameObject()->activeSelf());
      EXPECT_EQ(popups[0]->_warning->text(), "오늘은 끝!");
      // The popup has to be gone before the next case, whose popup count would otherwise include
      // it.
      ASSERT_TRUE(engine.FramesUntil([&] { return reward->destroyPopup; }, 600));
    }
    SettleRequests();
  }
}

TEST_F(MissionSystemTest, AMissionWithoutANumberGivesItsRewardButSavesNothing) {
  MissionSystem* system = SystemWhoseFirstLoadFailed();
  ASSERT_NE(system, nullptr);
  ASSERT_FALSE(system->IsInitialized()) << "a failed load keeps the flag";
  auto reward = std::make_shared<MCoinReward>();
  reward->_mcoinToAdd = "10";
  auto asset = MakeMission("Door", 1);
  asset->_mcoinReward = reward;
  system->Register(asset);
  // Drops the requests made so far, including the failed first load, so the checks below see only
  // what the completion causes.
  backend.ClearRecorded();
  Report(*system, "Door", 1);
  EXPECT_EQ(CoinPopups().size(), 1u);
  SettleRequests();
  EXPECT_TRUE(backend.Requests("Mission/SetUserMission").empty());
  EXPECT_TRUE(backend.Requests("Mission/GetUserMissionByPage").empty());
  // With no save there is no reload, so nothing has set the flag since the failed load.
  EXPECT_FALSE(system->IsInitialized());
}

}  // namespace
}  // namespace Plimora
