/*
 * These tests open the real panel against a scripted backend and compare its texts, rows and
 * toggles with the answers, along with the requests the backend recorded. The fixture answers rank
 * requests by scope: friends get empty rankings, all other requests get lists of 7, 2 and 0
 * entries. Because the panel loads without being awaited, a test starts an action, waits with
 * TickUntil for a visible result and only then checks the rest. Rank answers are kept statically,
 * so they are cleared around each test.
 */
#include "plimora/games/LeaderboardUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/RankDataManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;

// One ranking: the own rank, and entries named after the ranking with points 100, 90, ...
Json RankingOf(const std::string& name, int entries, int myRank, int total, const char* myPoint) {
  // An own rank and total of 0 stand for a user without a rank. Points fall by 10 per entry, so
  // seven entries run from 100 down to 40. Only entry 0 has an open town, which the visit test
  // relies on.
  Json list = Json::array();
  for (int i = 0; i < entries; ++i)
    list.push_back({{"rankNo", i + 1},
                    {"userSeqNo", 2000 + i},
                    {"userNickname", name + std::to_string(i)},
                    {"userProfileImage", ""},
                    {"rankPoint", std::to_string(100 - 10 * i)},
                    {"myDataYn", "N"},
                    {"userTownOpenYn", i == 0 ? "Y" : "N"},
                    {"userTownEditYn", "N"}});
  return {{"userSeqNo", 1001}, {"userRankNo", myRank}, {"rankPoint", myPoint}, {"totalCount", total}, {"rankList", list}};
}

class LeaderboardUITest : public Testing::GamesTest {
 protected:
  void SetUp() override {
    GamesTest::SetUp();
    // Answers left from an earlier test would otherwise be shown without a request and upset the
    // request counts.
    RankDataManager::ClearRankData();
    // All users: 7 overall entries (more than the rows), 2 jump-up, none running; friends: none at all.
    backend.Handle("Rank/GetRank", [](const Dev::RecordedRequest& request) {
      // Only the friends' code gets the empty lists; a request with another code, or with none,
      // gets the rankings of all users.
      if (request.Field("rankTypeCode") == "6602")
        return Dev::Reply::Envelope(200, "ok",
                                    {{"plimoraRank", RankingOf("f", 0, 0, 0, "0")},
                                     {"jumpupRank", RankingOf("fj", 0, 0, 0, "0")},
                                     {"letsrunRank", RankingOf("fr", 0, 0, 0, "0")}});
      return Dev::Reply::Envelope(200, "ok",
                                  {{"plimoraRank", RankingOf("<b>all</b>", 7, 3, 120, "950")},
                                   {"jumpupRank", RankingOf("jump", 2, 1, 40, "42")},
                                   {"letsrunRank", RankingOf("run", 0, 0, 0, "0")}});
    });
  }
  void TearDown() override {
    // Runs before the base tears down the test environment, so nothing kept from this backend
    // reaches the next test.
    RankDataManager::ClearRankData();
    GamesTest::TearDown();
  }
  // SelectTab acts at the end of the frame, so callers have to tick before they look at the tab.
  // The expectation does not stop the test on a null panel, which is why callers assert the result
  // again.
  LeaderboardUI* Open(LeaderboardTypes tab = LeaderboardTypes::OverallRanking) {
    auto* board = UI::PlimoraUIManager::Instance().RequestGetUI<LeaderboardUI>(true);
    EXPECT_NE(board, nullptr);
    if (board) board->SelectTab(tab);
    return board;
  }
  std::vector<std::string> Requests() const {
    std::vector<std::string> codes;
    // A request without the code is kept as an empty string, so the length of the list is still
    // the number of requests.
    for (const Dev::RecordedRequest& r : backend.Requests("Rank/GetRank")) codes.push_back(r.Field("rankTypeCode").value_or(""));
    return codes;
  }
  // Names come back in cell order and hidden cells are skipped, so one comparison checks the
  // number of rows, their users and their order.
  static std::vector<std::string> ShownRows(const LeaderboardUI& board) {
    std::vector<std::string> rows;
    for (const auto& cell : board.leaderboardCells)
      if (cell->gameObject()->activeSelf()) rows.push_back(cell->UserNickname());
    return rows;
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object->activeSelf(); }
};

TEST_F(LeaderboardUITest, EachRankingShowsItsTextsOwnRankAndAsManyRowsAsFit) {
  struct Case {
    LeaderboardTypes tab;
    const char* description;
    const char* name;
    const char *rank, *total, *value;
    std::vector<std::string> rows;
  };
  // The inserted ranking name brings its own spaces. The own-rank format has none around its
  // placeholder and gives single spaces, while the description format has them already and ends up
  // with two on each side. For the overall ranking the own-rank name is left with a single space.
  const Case cases[] = {
      {LeaderboardTypes::OverallRanking, LeaderboardUI::kOverallDescription, "내 랭킹", "3", "/120", "950",
       {"<b>all</b>0", "<b>all</b>1", "<b>all</b>2", "<b>all</b>3", "<b>all</b>4"}},
      {LeaderboardTypes::JumpUp, "웬들 전체 사용자의  점프업  랭킹 입니다.", "내 점프업 랭킹", "1", "/40", "42",
       {"jump0", "jump1"}},
      {LeaderboardTypes::LetsRun, "웬들 전체 사용자의  렛츠런  랭킹 입니다.", "내 렛츠런 랭킹", "-", "/-", "-", {}},
  };
  LeaderboardUI* board = Open();
  ASSERT_NE(board, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    if (c.tab != LeaderboardTypes::OverallRanking) board->SelectTab(c.tab);  // the opening selected the first
    // Waits for the name and the rows together: the header alone could already belong to the new
    // tab while the rows still show the previous one.
    ASSERT_TRUE(TickUntil([&] { return board->rankingNameText->text() == c.name && ShownRows(*board) == c.rows; }));
    EXPECT_EQ(board->_overallRankingDescriptionText->text(), c.description);
    EXPECT_EQ(board->myRankText->text(), c.rank);
    EXPECT_EQ(board->myRankTotalCountText->text(), c.total);
    const bool overall = c.tab == LeaderboardTypes::OverallRanking;
    // Score and record take turns, so each case checks that one is shown and the other hidden.
    EXPECT_EQ(Shown(board->score), overall);
    EXPECT_EQ(Shown(board->record), !overall);
    EXPECT_EQ((overall ? board->scoreText : board->recordText)->text(), c.value);
    EXPECT_TRUE(board->rankingToggles[static_cast<std::size_t>(c.tab)]->isOn());
    EXPECT_FALSE(Shown(board->_noGameFriendObject)) << "only the friends' ranking has the notice";
    if (!c.rows.empty()) {
      const LeaderboardCell& first = *board->leaderboardCells[0];
      EXPECT_EQ(Shown(first._overallRankingScore), overall);
      // Entry 0 has 100 - 10 * 0 points; the same number appears in the score label or the time
      // label depending on the ranking.
      EXPECT_EQ((overall ? first._recordedScoreText : first._recordedTimeText)->text(), "100");
      EXPECT_EQ(first._profileUi->profileNameText->text(), c.rows[0]) << "a plain label shows the name as written";
    }
  }
  // One answer carries all three lists, so switching between ranking tabs adds no request.
  EXPECT_EQ(Requests(), std::vector<std::string>{"6601"}) << "one request for all three rankings";
}

TEST_F(LeaderboardUITest, EachScopeIsAskedOncePerOpeningAndFriendsWithoutRanksShowTheNotice) {
  // Jump-up has two entries for all users and none for friends, so the row count alone tells which
  // scope is displayed.
  LeaderboardUI* board = Open(LeaderboardTypes::JumpUp);
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(TickUntil([&] { return ShownRows(*board).size() == 2; }));
  ASSERT_TRUE(Engine::UIDriver::Click(board->_leaderboardTabsFriendObject.get()));
  // The scope changes during the click itself; only the display has to be waited for.
  EXPECT_EQ(board->CurrentLeaderboardType(), RankTypeCodes::Friend);
  ASSERT_TRUE(TickUntil([&] { return Shown(board->_noGameFriendObject); }));
  EXPECT_TRUE(ShownRows(*board).empty());
  EXPECT_EQ(board->_overallRankingDescriptionText->text(), "웬들 친구 사용자간의  점프업  랭킹 입니다.");
  EXPECT_EQ(board->myRankText->text(), "-");
  ASSERT_TRUE(Engine::UIDriver::Click(board->_leaderboardTabsAllObject.get()));
  ASSERT_TRUE(TickUntil([&] { return ShownRows(*board).size() == 2; }));
  EXPECT_FALSE(Shown(board->_noGameFriendObject));
  // Three displays lead to two requests, because the return to all users is served from the kept
  // answer.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"6601", "6602"}));

  board->CloseUI();
  board = Open(LeaderboardTypes::JumpUp);
  ASSERT_TRUE(TickUntil([&] { return Requests().size() == 3; })) << "a new opening asks again";
  EXPECT_EQ(board->CurrentLeaderboardType(), RankTypeCodes::All) << "the last scope chosen stays";
  // Joins menu and usage code of each report, so the sequence of opening, closing and opening
  // again can be compared as a whole.
  const auto menus = [&] {
    std::vector<std::string> reported;
    for (const auto& r : backend.Requests("Usage/CreateUserMenuUsage"))
      reported.push_back(r.Field("menuCode").value_or("") + ":" + r.Field("usageCode").value_or(""));
    return reported;
  };
  // The new opening's report follows the answer to the closing's.
  ASSERT_TRUE(TickUntil([&] { return menus().size() == 3; }));
  EXPECT_EQ(menus(), (std::vector<std::string>{"2233:2301", "2233:2302", "2233:2301"}));
}

TEST_F(LeaderboardUITest, AFailedRequestKeepsTheRowsAndTheNextDisplayAsksAgain) {
  LeaderboardUI* board = Open();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(TickUntil([&] { return ShownRows(*board).size() == 5; }));
  backend.Script("Rank/GetRank", Dev::Reply::Envelope(500, "down"));
  // The friends' scope has not been asked for yet, so this click must send a request, and that one
  // meets the scripted failure.
  ASSERT_TRUE(Engine::UIDriver::Click(board->_leaderboardTabsFriendObject.get()));
  ASSERT_TRUE(TickUntil([&] { return Requests().size() == 2; }));
  ASSERT_TRUE(TickUntil([&] { return board->_overallRankingDescriptionText->text() == LeaderboardUI::kOverallDescription; }));
  // A successful friends' answer would have emptied the list, so five rows show that the failed
  // one was not applied.
  EXPECT_EQ(ShownRows(*board).size(), 5u) << "the rows keep what they showed";
  // Selecting the tab that is already current still triggers a display. The scope is still friends
  // and has no kept answer, so a third request follows.
  board->SelectTab(LeaderboardTypes::OverallRanking);
  ASSERT_TRUE(TickUntil([&] { return Requests().size() == 3; })) << "a failure is not kept";
}

TEST_F(LeaderboardUITest, AVisitAsksWithTheEscapedNameAndAYesClosesTheBoardFirst) {
  LeaderboardUI* board = Open();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(TickUntil([&] { return ShownRows(*board).size() == 5; }));
  LeaderboardCell& row = *board->leaderboardCells[0];
  // Rows 0 and 1 differ in the town flag, "Y" against "N", as RankingOf sets it.
  EXPECT_TRUE(row._visitTownButton->IsInteractable()) << "an open town of another user";
  EXPECT_FALSE(board->leaderboardCells[1]->_visitTownButton->IsInteractable()) << "a closed town";
  ASSERT_TRUE(Engine::UIDriver::Click(row._visitTownButton->gameObject()));
  ASSERT_FALSE(OpenPopups().empty());
  UI::PlimoraUICommonPopup* popup = OpenPopups().back();
  // The popup content is rich text. Parsing it would drop the tags of an unescaped name from the
  // plain text, so finding them here proves the escaping.
  EXPECT_EQ(Engine::RichTextMarkup::Parse(ContentOf(popup)).plain, "<b>all</b>0님의 타운에\n방문하시겠습니까?")
      << "the name shows as written";
  popup->ConfirmButton()->onClick.Invoke();
  // Checked without a tick in between: the board must close within the click, before the request
  // for the town is waited for.
  EXPECT_FALSE(board->gameObject()->activeSelf());
  EXPECT_TRUE(TickUntil([&] {
    // User 2000 is entry 0 of the ranking, the row whose button was clicked.
    const auto asked = backend.LastRequest("Space/GetTown");
    return asked && asked->Field("userSeqNo") == "2000";
  })) << "the move to the row's town starts";
}

}  // namespace
}  // namespace Plimora
