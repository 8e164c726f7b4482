/*
 * Checks the way from a vote record to the screen: first the list UpdateData makes, as a table of
 * cases, then the board and the popup against the test backend. The fixture builds a board by hand
 * and opens the popup through a board interaction. Replies arrive over later ticks, so the tests
 * poll with TickUntil before they look at the widgets.
 */
#include "plimora/games/CoupleVote.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/games/PlimoraUIBestCoupleVotePopup.h"
#include "plimora/world/BoardInteraction.h"

namespace Plimora {
namespace {

// The map sorts its keys as text, so a case may list them in any order; no value for mine means
// the user has not voted.
Network::Vote TivraVote(std::map<std::string, std::int32_t> counts, std::optional<std::int32_t> mine) {
  Network::Vote vote;
  vote.voteSeqNo = 1;
  vote.voteFeedbackList = std::move(counts);
  vote.myVoteOptionSeqNo = mine;
  return vote;
}

// Expected couples read votes, option, leader, own vote: {4, 10, true, false} is option 10 leading
// with 4 votes, none from the user. It stands before option 2 because "10" sorts before "2" as
// text.
TEST(CoupleVoteData, CouplesComeInTheKeysTextOrderWithEveryTopCountLeading) {
  const struct {
    const char* name;
    Network::Vote vote;
    std::vector<CoupleData> couples;
  } cases[] = {
      {"a tie at the top", TivraVote({{"1", 5}, {"2", 9}, {"3", 9}}, 3),
       {{5, 1, false, false}, {9, 2, true, false}, {9, 3, true, true}}},
      {"option 10 between 1 and 2", TivraVote({{"2", 1}, {"10", 4}, {"1", 0}}, std::nullopt),
       {{0, 1, false, false}, {4, 10, true, false}, {1, 2, false, false}}},
      {"nobody voted yet", TivraVote({{"0", 0}, {"1", 0}}, std::nullopt), {{0, 0, true, false}, {0, 1, true, false}}},
      {"no options", TivraVote({}, 2), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto couples = CoupleVote::UpdateData(c.vote);
    // This tests that there is a list, not that it has entries: a vote without options must give
    // an empty list, while an absent record gives none.
    ASSERT_TRUE(couples);
    EXPECT_EQ(*couples, c.couples);
  }
  EXPECT_FALSE(CoupleVote::UpdateData(std::nullopt)) << "no vote record, no list";
}

class CoupleVoteTest : public Testing::GamesTest {
 protected:
  // The studio's board with one text and one leader mark per couple.
  CoupleVote* MakeBoard() {
    Engine::GameObject* object = Engine::GameObject::Create("CoupleVoteBoard");
    // The object stays inactive while its lists are filled, so that Awake, which starts the first
    // read, runs on a complete board.
    object->SetActive(false);
    auto* board = object->AddComponent<CoupleVote>();
    for (int i = 0; i < PlimoraUIBestCoupleVotePopup::kCouples; ++i) {
      Engine::GameObject* text = Engine::GameObject::Create("Votes" + std::to_string(i), object->transform());
      board->voteTextList.emplace_back(text->AddComponent<Engine::Text>());
      board->bestCoupleObj.emplace_back(Engine::GameObject::Create("Best" + std::to_string(i), object->transform()));
    }
    object->SetActive(true);
    return board;
  }
  static std::vector<std::string> BoardTexts(const CoupleVote& board) {
    std::vector<std::string> texts;
    for (const auto& text : board.voteTextList) texts.push_back(text->text());
    return texts;
  }
  // The popup as the studio's board opens it, once its cells are filled.
  PlimoraUIBestCoupleVotePopup* OpenedPopup() {
    auto* interaction = Engine::GameObject::Create("CoupleVoteBoardInteraction")->AddComponent<BoardInteraction>();
    interaction->boardState = BoardState::CoupleVote;
    interaction->ClickButtonUI();
    const auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
    // The popup opened last is at the back of the list; one of another type gives null here.
    auto* popup = popups.empty() ? nullptr : dynamic_cast<PlimoraUIBestCoupleVotePopup*>(popups.back().get());
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded and
    // the callers assert on the null.
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    EXPECT_TRUE(TickUntil([&] { return popup->IsInit(); }));
    engine.Frames(1);
    return popup;
  }
  static CoupleInfo& Cell(PlimoraUIBestCoupleVotePopup& popup, std::size_t i) { return *popup.coupleInfoList[i]; }
  // The option serves as a list index, which works because options 0 to 3 have the same order as
  // text and as numbers. A list that is still too short gives false, so the check can be polled.
  static bool Votes(PlimoraUIBestCoupleVotePopup& popup, std::size_t option, std::int32_t count, bool mine) {
    const auto& list = popup.VoteDataList();
    return option < list.size() && list[option].votingResult == count && list[option].myVote == mine;
  }
};

// The default profile's vote: options 0 to 3 with 4, 7, 0 and 2 votes, none of them the user's.
TEST_F(CoupleVoteTest, TheBoardShowsTheCountsAndMarksTheLeader) {
  CoupleVote* board = MakeBoard();
  // The texts are filled only when the read started by Awake has been answered.
  ASSERT_TRUE(TickUntil([&] { return BoardTexts(*board) == std::vector<std::string>{"4", "7", "0", "2"}; }));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(board->bestCoupleObj[i]->activeSelf(), i == 1) << i;
  EXPECT_EQ(CoupleVote::Instance(), board);
}

TEST_F(CoupleVoteTest, ThePopupFillsTheCellsWithLeaderAndCycledBackgrounds) {
  PlimoraUIBestCoupleVotePopup* popup = OpenedPopup();
  ASSERT_NE(popup, nullptr);
  // The leader takes no step of the cycle: couples 0, 2 and 3 get 1, 2 and 1. If it did, couple 2
  // would get 1 and couple 3 would get 2.
  const std::size_t expected[] = {1, 0, 2, 1};  // the leader's own, the rest cycling 1, 2, 1
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    CoupleInfo& cell = Cell(*popup, i);
    EXPECT_EQ(cell.backGroundImage->sprite(), cell.backGroundSprites[expected[i]]);
    const bool leader = i == 1;
    EXPECT_EQ(cell.nameTagImage->sprite(), cell.nameTagSprite[leader ? 0 : 1]);
    EXPECT_EQ(cell.heartImage->sprite(), cell.nameTagSprite[leader ? 2 : 3]);
    EXPECT_FALSE(cell.voteToggle->isOn());
    EXPECT_TRUE(cell.voteToggle->interactable());
    EXPECT_TRUE(cell.voteButtonText->gameObject()->activeSelf());
  }
  EXPECT_EQ(Cell(*popup, 0).votingresultText->text(), "4");
  EXPECT_EQ(Cell(*popup, 1).votingresultText->text(), "7");
}

TEST_F(CoupleVoteTest, AVoteLocksItsToggleAndAnotherMovesItAndClosingRefreshesTheBoard) {
  CoupleVote* board = MakeBoard();
  PlimoraUIBestCoupleVotePopup* popup = OpenedPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Engine::UIDriver::Click(Cell(*popup, 2).voteToggle->gameObject()));
  // Option 2 starts at 0 votes, so a count of 1 marked as the user's shows that the tally after
  // the vote has arrived.
  ASSERT_TRUE(TickUntil([&] { return Votes(*popup, 2, 1, true); }));
  EXPECT_EQ(backend.LastRequest("VoteContoller/SetVoteFeedback")->Field("voteOptionSeqNo"), "2");
  EXPECT_TRUE(Cell(*popup, 2).voteToggle->isOn());
  EXPECT_FALSE(Cell(*popup, 2).voteToggle->interactable()) << "the user's vote is locked";
  EXPECT_FALSE(Cell(*popup, 2).voteButtonText->gameObject()->activeSelf());
  EXPECT_TRUE(Cell(*popup, 3).voteToggle->interactable());

  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(Cell(*popup, 3).voteToggle->gameObject()));
  // The vote moves rather than adds up: option 3 goes from 2 to 3 while option 2 falls from 1 back
  // to 0.
  ASSERT_TRUE(TickUntil([&] { return Votes(*popup, 3, 3, true) && Votes(*popup, 2, 0, false); }));
  EXPECT_FALSE(Cell(*popup, 2).voteToggle->isOn()) << "the group turned the old vote off";
  EXPECT_TRUE(Cell(*popup, 2).voteToggle->interactable());
  EXPECT_TRUE(Cell(*popup, 2).voteButtonText->gameObject()->activeSelf());
  EXPECT_FALSE(Cell(*popup, 3).voteToggle->interactable());

  // Voting in the popup leaves the board at the 2 it read at first, so the 3 seen after closing
  // must come from a new read.
  ASSERT_TRUE(TickUntil([&] { return BoardTexts(*board)[3] == "2"; }));
  popup->ClosePopup();
  ASSERT_TRUE(TickUntil([&] { return BoardTexts(*board)[3] == "3"; })) << "closing refreshes the board";
  EXPECT_EQ(BoardTexts(*board)[2], "0");
}

TEST_F(CoupleVoteTest, AReopenedPopupShowsTheUsersVoteOnAndLocked) {
  PlimoraUIBestCoupleVotePopup* first = OpenedPopup();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Engine::UIDriver::Click(Cell(*first, 0).voteToggle->gameObject()));
  // The default 4 votes plus the user's make 5.
  ASSERT_TRUE(TickUntil([&] { return Votes(*first, 0, 5, true); }));
  first->ClosePopup();
  // Requests still under way are let finish before the popup is opened again.
  SettleRequests();
  PlimoraUIBestCoupleVotePopup* again = OpenedPopup();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Cell(*again, 0).voteToggle->isOn());
  EXPECT_FALSE(Cell(*again, 0).voteToggle->interactable());
  EXPECT_NE(Cell(*again, 0).voteToggle->group(), nullptr) << "after a vote the toggles are grouped";
}

}  // namespace
}  // namespace Plimora
