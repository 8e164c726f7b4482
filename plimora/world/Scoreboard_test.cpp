/*
 * Places boards against a scripted backend and compares their labels as rows of text. Labels start
 * as dashes, so an untouched board can be told from one that was filled or had slots hidden. The
 * ranking is kept between boards, so the fixture clears it before and after each test.
 */
#include "plimora/world/Scoreboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/games/RankDataManager.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

using Testing::Json;
using Testing::Reply;

class ScoreboardTest : public Testing::MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    // A ranking kept from an earlier test would be shown in place of the scripted reply.
    RankDataManager::ClearRankData();
    // A fatal failure inside SignIn only returns from SignIn; this wrapper also stops SetUp before
    // the town is loaded.
    ASSERT_NO_FATAL_FAILURE(SignIn());
    Load("MiboTown");
  }
  void TearDown() override {
    RankDataManager::ClearRankData();
    MiboTownTest::TearDown();
  }
  static Json Ranks(std::vector<std::pair<const char*, const char*>> entries) {
    Json list = Json::array();
    for (const auto& [nickname, points] : entries) list.push_back({{"userNickname", nickname}, {"rankPoint", points}});
    return {{"rankList", list}};
  }
  void ServeRanking() {
    backend.Script("Rank/GetRank",
                   Reply::Envelope(200, "ok",
                                   {{"plimoraRank", Ranks({{"Mira", "900"}, {"Joon", "850"}, {"Ari", "700"}})},
                                    {"jumpupRank", Ranks({{"Hop", "42"}})},
                                    {"letsrunRank", Ranks({})}}));
  }
  // A board of `slots` rows as the scene places it: every label shown with a dash.
  Scoreboard* PlaceBoard(LeaderboardTypes type, int slots) {
    Engine::GameObject* object = Engine::GameObject::Create("Scoreboard");
    // Stays inactive until type and labels are set, so that Start cannot run on a half-built
    // board.
    object->SetActive(false);
    auto* board = object->AddComponent<Scoreboard>();
    board->type = type;
    for (int i = 0; i < slots; ++i) {
      // Each row adds one label to both lists, which keeps them equally long; Rows relies on that
      // when it uses one index for both.
      for (auto* labels : {&board->nicknames, &board->scores}) {
        auto* label = Engine::GameObject::Create("Label", object->transform())->AddComponent<Engine::TextMesh>();
        label->SetText("-");
        labels->emplace_back(label);
      }
    }
    object->SetActive(true);
    return board;
  }
  // "nickname score" per slot, "hidden" for a hidden one.
  static std::vector<std::string> Rows(const Scoreboard* board) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < board->nicknames.size(); ++i) {
      const Engine::TextMesh* name = board->nicknames[i].get();
      const Engine::TextMesh* score = board->scores[i].get();
      // Both labels must be off to count as hidden. A row with only one off prints its texts and
      // so fails the comparison.
      if (!name->gameObject()->activeSelf() && !score->gameObject()->activeSelf())
        out.push_back("hidden");
      else
        out.push_back(name->text() + " " + score->text());
    }
    return out;
  }
};

// The type 7 matches no ranking, so its board must keep the dashes, unlike LetsRun, whose empty
// ranking hides every slot.
TEST_F(ScoreboardTest, EachBoardShowsTheTopOfItsRankingAndHidesTheSlotsBeyondIt) {
  ServeRanking();
  const struct Case {
    LeaderboardTypes type;
    std::vector<std::string> rows;
  } cases[] = {
      {LeaderboardTypes::OverallRanking, {"Mira 900", "Joon 850", "Ari 700", "hidden", "hidden"}},
      {LeaderboardTypes::JumpUp, {"Hop 42", "hidden", "hidden", "hidden", "hidden"}},
      {LeaderboardTypes::LetsRun, {"hidden", "hidden", "hidden", "hidden", "hidden"}},
      {static_cast<LeaderboardTypes>(7), {"- -", "- -", "- -", "- -", "- -"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Scoreboard* board = PlaceBoard(c.type, 5);
    engine.Frames(2);  // the ranking is kept after the first board: no wait on the wire after it
    // Only the first board waits for a reply. The later ones use the kept ranking, and waiting for
    // the dashes to go would never end well for type 7.
    if (c.type == LeaderboardTypes::OverallRanking) {
      ASSERT_TRUE(FramesUntilReply([&] { return Rows(board) != std::vector<std::string>(5, "- -"); }));
    }
    EXPECT_EQ(Rows(board), c.rows);
  }
  EXPECT_EQ(backend.Requests("Rank/GetRank").size(), 1u) << "the ranking is asked for once";
  EXPECT_EQ(backend.LastRequest("Rank/GetRank")->Field("rankTypeCode"), "6601");
}

TEST_F(ScoreboardTest, AFailedRankingLeavesTheBoardAsPlaced) {
  backend.Script("Rank/GetRank", Reply::Envelope(500, "down"));
  Scoreboard* board = PlaceBoard(LeaderboardTypes::OverallRanking, 2);
  // Without this wait the next check could pass merely because the request had not gone out yet.
  ASSERT_TRUE(FramesUntilReply([&] { return backend.LastRequest("Rank/GetRank").has_value(); }));
  // The refusal comes back within a moment; the board must not change on it.
  EXPECT_FALSE(engine.FramesUntilInRealTime([&] { return Rows(board) != std::vector<std::string>(2, "- -"); },
                                            std::chrono::seconds(1)));
  // The new reply reaches the second board only if it asks again, which a kept failure would
  // prevent.
  ServeRanking();
  Scoreboard* later = PlaceBoard(LeaderboardTypes::OverallRanking, 1);
  ASSERT_TRUE(FramesUntilReply([&] { return Rows(later) != std::vector<std::string>{"- -"}; }));
  EXPECT_EQ(Rows(later), (std::vector<std::string>{"Mira 900"})) << "a failure is not kept";
}

}  // namespace
}  // namespace Plimora
