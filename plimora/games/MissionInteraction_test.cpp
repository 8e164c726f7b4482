/*
 * Runs the interaction against the scripted dev backend and judges it by two things: the done flag
 * and the number of state-changing requests sent. The cases cover a single completion, a refusal
 * followed by a retry, and the trigger volume. A mission counts as completed once the manager's
 * GetMission no longer finds it.
 */
#include "plimora/games/MissionInteraction.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"

namespace Plimora {
namespace {

// The dev backend's own missions: the lists it answers, the number encrypted under its key.
class MissionInteractionTest : public Testing::GamesTest {
 protected:
  // The manager is a singleton, so what it remembers is dropped before the list is loaded afresh.
  // Clearing the record last keeps these loading requests out of what the tests count.
  void SetUp() override {
    GamesTest::SetUp();
    MissionUIDataManager::Instance()->TEST_Forget();
    Await(Manager().LoadMissionList());
    SettleRequests();
    backend.ClearRecorded();
  }
  void TearDown() override {
    MissionUIDataManager::CleanUpInstance();
    GamesTest::TearDown();
  }
  static MissionUIDataManager& Manager() { return *MissionUIDataManager::Instance(); }
  static MissionInteraction* Make(std::int32_t dailyCode, std::int32_t missionIdx = -1) {
    auto* mission = Engine::GameObject::Create("Mission")->AddComponent<MissionInteraction>();
    mission->dailyCode = dailyCode;
    mission->missionIdx = missionIdx;
    return mission;
  }
  std::size_t Sent() { return backend.Requests("Mission/SetUserMissionV3").size(); }
  static constexpr std::int32_t kClap = static_cast<std::int32_t>(MissionDailyCode::CLICK_CLAP_BUTTON);
};

TEST_F(MissionInteractionTest, ARequestCompletesTheMissionOnceAndANumberlessOneAsksNothing) {
  MissionInteraction* clap = Make(kClap);
  clap->RequestMissionState();
  EXPECT_TRUE(clap->IsDone());
  ASSERT_TRUE(TickUntil([&] { return !Manager().GetMission(kClap); }));
  // The second request meets a raised done flag and returns early, which is why the count below is
  // still 1.
  clap->RequestMissionState();
  SettleRequests();
  EXPECT_EQ(Sent(), 1u);
  EXPECT_TRUE(clap->IsDone());

  backend.ClearRecorded();
  // Daily code 0 with the default index -1 leaves no number to ask for, so the request ends after
  // raising the flag.
  MissionInteraction* none = Make(0);
  none->RequestMissionState();
  SettleRequests();
  EXPECT_TRUE(none->IsDone()) << "stays done";
  EXPECT_EQ(Sent(), 0u);
}

TEST_F(MissionInteractionTest, ARefusedRequestLeavesTheMissionOpenForTheNext) {
  const struct {
    const char* name;
    const char* path;  // the request that fails
  } cases[] = {{"no key to encrypt under", "Common/GetPublicKeyByUsage"},
               {"the backend refuses", "Mission/SetUserMissionV3"}};
  // Each pass finishes by completing its mission, so the next one needs another that is still
  // open: 8 for the first case, 9 for the second.
  std::int32_t number = 8;  // EXPLORE_WHALE, then WATCH_SCENE: daily and open
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MissionInteraction* mission = Make(number);
    backend.Script(c.path, Dev::Reply::HttpError(500, 10999, "down"));
    {
      Engine::LogCapture quiet;
      mission->RequestMissionState();
      // The flag goes up as soon as the request is made, so seeing it down again shows that the
      // refusal has come back.
      ASSERT_TRUE(TickUntil([&] { return !mission->IsDone(); }));
    }
    EXPECT_TRUE(Manager().GetMission(number)) << "still open";
    backend.ClearScripts();
    // The same component asks again with the failure script removed, proving that a refusal
    // doesn't use it up.
    mission->RequestMissionState();
    ASSERT_TRUE(TickUntil([&] { return !Manager().GetMission(number); }));
    SettleRequests();
    EXPECT_TRUE(mission->IsDone());
    ++number;
  }
}

TEST_F(MissionInteractionTest, ATriggerMissionAsksWhenTheLocalPlayerEntersOnly) {
  MissionInteraction* mission = Make(kClap);
  mission->isTrigger = true;
  mission->RequestMissionState();
  EXPECT_FALSE(mission->IsDone()) << "a trigger mission takes no requests";

  auto* stranger = Engine::GameObject::Create("Remote")->AddComponent<Engine::BoxCollider>();
  // The handler is called directly, so no physics step is needed. This object has a collider but
  // no PlayerController, the component that marks the local player.
  mission->OnTriggerEnter(*stranger);
  SettleRequests();
  EXPECT_EQ(Sent(), 0u);

  Engine::GameObject* local = Engine::GameObject::Create("LocalPlayer");
  local->AddComponent<PlayerController>();
  auto* body = local->AddComponent<Engine::BoxCollider>();
  mission->OnTriggerEnter(*body);
  ASSERT_TRUE(TickUntil([&] { return !Manager().GetMission(kClap); }));
  mission->OnTriggerEnter(*body);  // done: no longer open, so nothing is sent
  SettleRequests();
  EXPECT_EQ(Sent(), 1u);
}

}  // namespace
}  // namespace Plimora
