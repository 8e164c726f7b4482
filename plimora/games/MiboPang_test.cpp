/*
 * Checks the Pang game from its pure helpers up to a whole run against a test backend. Two tests
 * compare recorded times and sort ranking rows without a scene. The other three use a fixture that
 * builds the screen, its clock and a building with three platforms, then step on platforms, move
 * the clock by hand and wait with TickUntil for the requests or the popup that follow. Platform 0
 * is the one that starts the clock, so the timed tests step on it first.
 */
#include "plimora/games/MiboPang.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/PlimoraUITopRankingPopup.h"

namespace Plimora {
namespace {

// A time of std::nullopt makes a friend who has no recorded run, which the ranking shows as "-".
Network::ResGetJumpupHighScoreFriend Jumper(std::int32_t user, const char* nickname, std::optional<std::string> time) {
  Network::ResGetJumpupHighScoreFriend entry;
  entry.userSeqNo = user;
  entry.nickname = nickname;
  entry.jumpupHighScoreTime = std::move(time);
  return entry;
}

TEST(MiboPangRecord, ARunIsSentOnlyWhenItBeatsTheStoredTime) {
  // Wraps the reply in an optional so the table can tell a record whose time is absent from no
  // record at all.
  auto record = [](std::optional<std::string> time) {
    Network::ResGetJumpupHighScore stored;
    stored.jumpupHighScoreTime = std::move(time);
    return std::optional(stored);
  };
  // Stored times are text and runs are seconds: "00:01:02" is 62 s, so 61.5 beats it while an
  // equal 62 does not, and 41 loses to 40.25.
  const struct {
    const char* name;
    std::optional<Network::ResGetJumpupHighScore> stored;
    double run;
    bool sent;
  } cases[] = {
      {"faster", record("00:01:02"), 61.5, true},
      {"the same time", record("00:01:02"), 62, false},
      {"slower", record("00:00:40.250"), 41, false},
      {"a record without a time", record(std::nullopt), 3600, true},
      {"no record", std::nullopt, 3600, true},
  };
  for (const auto& c : cases) EXPECT_EQ(MiboPangUI::BeatsRecord(c.stored, c.run), c.sent) << c.name;
}

TEST(MiboPangRecord, TheRankingPutsUntimedEntriesFirstThenTheFastest) {
  // The rows go in unsorted. The last argument is the user's own number, so entry 5 is the one
  // marked isMe, and it ends at index 3.
  const auto cells = MiboPangUI::RankingCells({Jumper(1, "느림", "00:02:10.5"), Jumper(2, "없음", std::nullopt),
                                               Jumper(3, "빠름", "00:00:59.125"), Jumper(4, "또없음", std::nullopt),
                                               Jumper(5, "<b>나</b>", "00:01:01.500")},
                                              5);
  std::vector<std::string> order, scores;
  for (const auto& cell : cells) {
    order.push_back(cell.nickname);
    scores.push_back(cell.score);
  }
  // Untimed rows keep their input order, 2 before 4; the rest follow as 59.125, 61.5 and 130.5 s.
  // Markup in a nickname reaches the cell unchanged.
  EXPECT_EQ(order, (std::vector<std::string>{"없음", "또없음", "빠름", "<b>나</b>", "느림"}));
  // The hours are dropped and the fraction is filled to three digits: "00:02:10.5" becomes
  // "02:10.500".
  EXPECT_EQ(scores, (std::vector<std::string>{"-", "-", "00:59.125", "01:01.500", "02:10.500"}));
  EXPECT_TRUE(cells[3].isMe);
  EXPECT_FALSE(cells[0].isMe);
}

class MiboPangTest : public Testing::GamesTest {
 protected:
  void SetUp() override {
    GamesTest::SetUp();
    Engine::GameObject* screenObject = Engine::GameObject::Create("MiboPangUI");
    screen = screenObject->AddComponent<MiboPangUI>();
    // The clock hides itself when it wakes, as in the screen's template.
    Engine::GameObject* clock = Engine::GameObject::Create("Timer", screenObject->transform());
    screen->_timer = clock->AddComponent<Timer>();
    // A run lasts 120 s: a step of 61.5 stays within it, while the step of 200 in the last test
    // goes past its end.
    screen->_timer->_startTime = 120;
    Engine::GameObject* card = Engine::GameObject::Create("PlayerCard", screenObject->transform());
    screen->_playerUI = card->AddComponent<MiboPangRankUI>();
    screen->_playerUI->_scoreText = Engine::GameObject::Create("Score", card->transform())->AddComponent<Engine::Text>();
    Engine::GameObject* building = Engine::GameObject::Create("MiboPang");
    // The building stays inactive until its platforms exist and _obstaclesRoot is set, so it is
    // activated as a complete tree.
    building->SetActive(false);
    Engine::GameObject* platforms = Engine::GameObject::Create("Obstacles", building->transform());
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject* row = Engine::GameObject::Create("Row" + std::to_string(i), platforms->transform());
      auto* obstacle = Engine::GameObject::Create("Platform", row->transform())->AddComponent<MiboPangObstacle>();
      obstacle->_isFirstObstacle = i == 0;
    }
    game = building->AddComponent<MiboPang>();
    game->_obstaclesRoot = platforms->transform();
    building->SetActive(true);
    game->InitObstacles();
  }
  // The index is not checked, so i must be 0 to 2, the rows made in SetUp.
  MiboPangObstacle* Platform(int i) { return game->Obstacles()[std::size_t(i)].get(); }
  // Gives null until a ranking popup is among the active ones, which lets tests poll it in
  // TickUntil.
  PlimoraUITopRankingPopup* Ranking() {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* ranking = dynamic_cast<PlimoraUITopRankingPopup*>(popup.get())) return ranking;
    return nullptr;
  }

  MiboPangUI* screen = nullptr;
  MiboPang* game = nullptr;
};

TEST_F(MiboPangTest, EachPlatformScoresTwoOnceAndOnlyTheStartingOneStartsTheClock) {
  ASSERT_EQ(game->Obstacles().size(), 3u);
  Platform(1)->OnStepped();
  EXPECT_EQ(screen->CurrentScore(), 2);
  EXPECT_FALSE(screen->IsStartGame()) << "a platform before the first scores but starts nothing";
  Platform(0)->OnStepped();
  EXPECT_TRUE(screen->IsStartGame());
  EXPECT_TRUE(screen->timer()->IsTimerRunning());
  // Five steps in all, but the repeats on platforms 0 and 1 add nothing: three platforms at 2
  // points give 6, not 10.
  Platform(0)->OnStepped();
  Platform(1)->OnStepped();
  Platform(2)->OnStepped();
  EXPECT_EQ(screen->CurrentScore(), 6);
  EXPECT_EQ(screen->_playerUI->_scoreText->text(), "6");
  game->InitObstacles();
  EXPECT_FALSE(Platform(1)->IsStepped()) << "entering again resets the platforms";
}

TEST_F(MiboPangTest, AWinningRunSendsItsTimeAndEncryptedScoreThenTheFriendsRankingOpens) {
  // The user's stored best: 62 s.
  Engine::Task<bool> stored = Network::MiboNetworkManager::Instance().SetJumpupHighScore(10, "00:01:02");
  ASSERT_TRUE(TickUntil([&] { return stored.IsCompleted(); }));
  ASSERT_TRUE(stored.Result());
  // Forgets the request that stored the 62 s, so the wait below can be met only by the one the run
  // sends.
  backend.ClearRecorded();
  Platform(0)->OnStepped();
  // Two platforms at 2 points each make the "4" decrypted below.
  Platform(2)->OnStepped();
  screen->timer()->Step(61.5f);
  game->OnFinishGame(true);
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("MiniGame/SetJumpupHighScore").empty(); }));
  const auto sent = backend.LastRequest("MiniGame/SetJumpupHighScore");
  EXPECT_EQ(sent->Field("time"), "00:01:01.500");
  // The score travels encrypted, so it is decrypted with the default key before it is compared.
  EXPECT_EQ(*Network::StringUtility::AesDecrypt(sent->Field("highScore").value_or(""),
                                                Network::StringUtility::DEFAULT_AES_KEY()),
            "4");
  EXPECT_FALSE(screen->timer()->IsTimerRunning());
  ASSERT_TRUE(TickUntil([&] { return Ranking() != nullptr; }, std::chrono::seconds(10)));
  PlimoraUITopRankingPopup* ranking = Ranking();
  EXPECT_EQ(ranking->rankingPopupCells[0]->_scoreText->text(), "01:01.500") << "the user's run";
  EXPECT_TRUE(ranking->rankingPopupCells[0]->_isMeObject->activeSelf());
  EXPECT_FALSE(ranking->rankingPopupCells[1]->gameObject()->activeSelf());

  // The backend now holds this run as the user's best.
  auto best = Network::MiboNetworkManager::Instance().GetJumpupHighScore();
  ASSERT_TRUE(TickUntil([&] { return best.IsCompleted(); }));
  ASSERT_TRUE(best.Result());
  EXPECT_EQ(best.Result()->jumpupHighScoreTime, "00:01:01.500");
}

TEST_F(MiboPangTest, ARunOutOfTimeSavesNothingButStillShowsTheRanking) {
  Platform(0)->OnStepped();
  // The clock runs out by itself here; the test does not call OnFinishGame.
  screen->timer()->Step(200);
  ASSERT_TRUE(TickUntil([&] { return Ranking() != nullptr; }, std::chrono::seconds(10)));
  // Without a finished run there is nothing to compare, so not even the stored record is asked
  // for.
  EXPECT_TRUE(backend.Requests("MiniGame/GetJumpupHighScore").empty());
  EXPECT_TRUE(backend.Requests("MiniGame/SetJumpupHighScore").empty());
  EXPECT_TRUE(Ranking()->rankingPopupCells[0]->_isMeObject->activeSelf()) << "the user's entry alone";
  EXPECT_FALSE(Ranking()->rankingPopupCells[1]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
