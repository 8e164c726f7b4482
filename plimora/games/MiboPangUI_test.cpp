/*
 * Plays the jump game in the town test fixture, with platforms stepped on by direct calls and
 * backend replies awaited frame by frame. One test follows a winning run from the start panel to
 * the ranking, and the other checks that the exit button only asks. Both begin with
 * EnteredJumpGame, which leaves the player inside with the start panel already requested.
 */
#include "plimora/games/MiboPangUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/games/MiboPang.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/games/PlimoraUITopRankingPopup.h"
#include "plimora/games/TownGamesTesting.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::Testing {
namespace {

class MiboPangUITest : public ShippedTownGamesTest {
 protected:
  void TearDown() override {
    // The mission data goes first, while the base fixture is still in place.
    MissionUIDataManager::CleanUpInstance();
    ShippedTownGamesTest::TearDown();
  }
  // Inside, once the building's entry has shown the way out.
  bool EnteredJumpGame(MiboPang*& game) {
    // The exit button is the last thing OnGoInsideDone shows on the screen, so seeing it active
    // means the platforms and start panel have been handled. Waiting stops after 300 frames.
    game = Enter<MiboPang>();
    return game && engine.FramesUntil(
                       [&] { return game->_miboPangUI && game->_miboPangUI->_exitButton->gameObject()->activeInHierarchy(); },
                       300);
  }
  static PlimoraUITopRankingPopup* Ranking() {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* ranking = dynamic_cast<PlimoraUITopRankingPopup*>(popup.get())) return ranking;
    return nullptr;
  }
};

TEST_F(MiboPangUITest, TheShippedRunShowsItsClockCardAndResultAndCompletesItsMission) {
  // Forgetting and reloading the missions makes the test start from the backend's list and not
  // from cached data.
  MissionUIDataManager::Instance()->TEST_Forget();
  Engine::Task<> missions = MissionUIDataManager::Instance()->LoadMissionList();
  ASSERT_TRUE(FramesUntilReply([&] { return missions.IsCompleted(); }));
  constexpr auto kGoal = static_cast<std::int32_t>(MissionChallengeCode::GOAL_JUMP_UP);
  ASSERT_TRUE(MissionUIDataManager::Instance()->GetMission(kGoal).has_value()) << "open before the run";

  MiboPang* game = nullptr;
  ASSERT_TRUE(EnteredJumpGame(game));
  MiboPangUI* screen = game->_miboPangUI.get();
  EXPECT_TRUE(screen->_startPanel->isOn());
  EXPECT_FALSE(screen->timer()->gameObject()->activeInHierarchy()) << "no clock before the first platform";
  ASSERT_FALSE(game->Obstacles().empty());

  // The first step starts the run and scores, the second only scores, which gives the 4 points
  // expected below.
  game->Obstacles()[0]->OnStepped();
  game->Obstacles()[1]->OnStepped();
  ASSERT_TRUE(screen->timer()->gameObject()->activeInHierarchy());
  ASSERT_TRUE(screen->_playerUI->gameObject()->activeInHierarchy());
  EXPECT_EQ(screen->_playerUI->_scoreText->text(), "4");
  EXPECT_TRUE(screen->_playerUI->_nickname->text().starts_with("개발자"));
  // The text is read once the clock has had two frames to draw, then compared with the text 90
  // frames later.
  engine.Frames(2);
  const std::string shown = screen->timer()->TimerText()->text();
  engine.Frames(90);
  EXPECT_NE(screen->timer()->TimerText()->text(), shown) << "the clock runs on the screen";

  // Finishes the run directly, without the goal trigger. The panel and clock are checked at once
  // because the routine handles them before its first wait.
  game->OnFinishGame(true);
  EXPECT_TRUE(screen->_finishPanel->isOn());
  EXPECT_FALSE(screen->timer()->gameObject()->activeInHierarchy());
  ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("MiniGame/SetJumpupHighScore").empty(); }))
      << "a first run is a record";
  EXPECT_TRUE(FramesUntilReply([&] { return !MissionUIDataManager::Instance()->GetMission(kGoal); }))
      << "the jump goal mission is done";
  // The ranking is asked for after the pause, in game time; then its reply is awaited.
  engine.Frames(static_cast<int>(MiboPang::kRankingDelaySeconds / kFrame) + 2);
  ASSERT_TRUE(FramesUntilReply([&] { return Ranking() != nullptr; }));
  // The first cell must be marked as the player's own.
  EXPECT_TRUE(Ranking()->rankingPopupCells[0]->_isMeObject->activeSelf());
}

TEST_F(MiboPangUITest, TheExitButtonAsksBeforeTheRunEnds) {
  MiboPang* game = nullptr;
  ASSERT_TRUE(EnteredJumpGame(game));
  // A run has to be started first, or the final check on IsStartGame would prove nothing.
  game->Obstacles()[0]->OnStepped();
  ASSERT_TRUE(Engine::UIDriver::Click(game->_miboPangUI->_exitButton->gameObject()));
  const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
  ASSERT_FALSE(popups.empty()) << "the question";
  EXPECT_TRUE(game->_miboPangUI->IsStartGame()) << "nothing ends before the answer";
}

}  // namespace
}  // namespace Plimora::Testing
