/*
 * Checks the board's ranking, its loading and its exchange with the talk-board popup against a
 * scripted backend. The fixture builds a board by hand and lets frames tick until texts or
 * requests appear. The tests then compare the headline and slots with the expected texts, and some
 * also check which requests were sent.
 */
#include "plimora/social/BoardTextUpdateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/social/PairquestBoardUI.h"
#include "plimora/social/TalkBoardBlueprints.h"
#include "plimora/social/TivraBoardUI.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;

Network::ThreadReplyDetail Reply(std::int32_t seqNo, std::string text, std::int32_t likes) {
  Network::ThreadReplyDetail reply;
  reply.replySeqNo = seqNo;
  reply.replyDetailContent = std::move(text);
  reply.feedbackGoodCount = likes;
  return reply;
}

// A board of three slots, signed in against the default profile: the drama's thread 80 holds 801
// (5 likes) and 802 (9 likes), the show's thread 90 holds 901.
class BoardTextUpdateManagerTest : public Network::NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    TalkBoardBlueprints::Register();
    NetworkManagerSocialTest::SetUp();
  }
  // Every test must also end quiet, checked before the base fixture is taken down.
  void TearDown() override {
    EXPECT_TRUE(Quiet());
    NetworkManagerSocialTest::TearDown();
  }
  BoardTextUpdateManager* MakeBoard(Network::BoardType type) {
    Engine::GameObject* object = Engine::GameObject::Create("TalkBoard");
    // Kept inactive until the fields are set, so that Start cannot run with the default board type
    // or without slots.
    object->SetActive(false);
    auto* board = object->AddComponent<BoardTextUpdateManager>();
    board->boardType = type;
    board->topBoardText = Engine::GameObject::Create("Headline", object->transform())->AddComponent<Engine::TextMesh>();
    for (int i = 0; i < 3; ++i)
      board->boardTextList.emplace_back(
          Engine::GameObject::Create("Slot" + std::to_string(i), object->transform())->AddComponent<Engine::TextMesh>());
    object->SetActive(true);
    return board;
  }
  // The headline comes first, then the slots in order, which is how the expected lists below are
  // written.
  static std::vector<std::string> Texts(const BoardTextUpdateManager& board) {
    std::vector<std::string> out{board.topBoardText->text()};
    for (const auto& slot : board.boardTextList) out.push_back(slot->text());
    return out;
  }
  // Takes a filled first slot as the sign of a finished load, so it suits only boards whose first
  // slot starts empty and whose thread has replies.
  bool Loaded(const BoardTextUpdateManager& board) {
    return TickUntil([&] { return !board.boardTextList[0]->text().empty(); });
  }
};

TEST_F(BoardTextUpdateManagerTest, SlotsRankByLikesTheHeadlineIsTheLastReplyAndSpareSlotsEmpty) {
  BoardTextUpdateManager* board = MakeBoard(Network::BoardType::NonType);
  // Five characters over the 35 that a slot shows.
  const std::string forty(40, 'a');
  struct Case {
    const char* name;
    std::vector<Network::ThreadReplyDetail> replies;
    std::vector<std::string> texts;
  };
  // In the first case the reply with 0 likes stands last in the list, so it appears both on the
  // headline and in the third slot.
  const Case cases[] = {
      {"ranked", {Reply(1, "다섯", 5), Reply(2, "아홉", 9), Reply(3, "영", 0)}, {"영", "아홉", "다섯", "영"}},
      {"fewer than the slots", {Reply(1, "다섯", 5), Reply(2, "아홉", 9)}, {"아홉", "아홉", "다섯", ""}},
      {"equal likes keep their order", {Reply(1, "첫", 2), Reply(2, "둘", 2)}, {"둘", "첫", "둘", ""}},
      {"a long reply shows its first 35", {Reply(1, forty, 1)}, {std::string(35, 'a'), std::string(35, 'a'), "", ""}},
      {"none", {}, {"", "", "", ""}},
  };
  // The cases share one board, so each also proves that older text goes: the first fills the third
  // slot and the second expects it empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->UpdateText(c.replies);
    EXPECT_EQ(Texts(*board), c.texts);
  }
}

TEST_F(BoardTextUpdateManagerTest, TheBoardFindsItsExhibitionsThreadAndShowsItsReplies) {
  BoardTextUpdateManager* board = MakeBoard(Network::BoardType::Tivra);
  EXPECT_EQ(BoardTextUpdateManager::Instance(), board);
  // No frame has run yet, so the load cannot have stored a thread.
  EXPECT_EQ(board->ThreadSeqNo(), 0) << "until the room answers";
  ASSERT_TRUE(Loaded(*board));
  EXPECT_EQ(board->ThreadSeqNo(), 80);
  // Reply 802 comes after 801 in the thread but has more likes, so it takes the first slot.
  EXPECT_EQ(board->boardTextList[0]->text(), "연락을 먼저 해도 될까요?") << "9 likes";
  EXPECT_EQ(board->boardTextList[1]->text(), "썸인지 아닌지 헷갈려요") << "5 likes";
  EXPECT_EQ(board->boardTextList[2]->text(), "");
  // The thread number in the form is the one found by the room lookup, and the item count is
  // thread_Count.
  ExpectOneForm("Board/GetThreadReplyListByPage",
                {{"boardSeqNo", "8"}, {"threadSeqNo", "80"}, {"pageNo", "1"}, {"itemCountPage", "100"}});

  // Destroyed at once rather than at the frame's end, so the cached Ref must already read as null
  // on the next line.
  Engine::DestroyImmediate(board->gameObject());
  EXPECT_EQ(BoardTextUpdateManager::Instance(), nullptr) << "a destroyed board is no board";
}

TEST_F(BoardTextUpdateManagerTest, AnUnreadableRoomGivesThreadZeroAndAFailedLoadLeavesTheBoard) {
  // Both requests fail, which covers the two catch blocks in one run: the lookup falls back to 0
  // and the reply request is still sent.
  backend.Script("ExhibitionRoom/GetExhibitionRoom", Dev::Reply::Envelope(500, "down"));
  backend.Script("Board/GetThreadReplyListByPage", Dev::Reply::Envelope(500, "down"));
  BoardTextUpdateManager* board = MakeBoard(Network::BoardType::Tivra);
  // Written before the first tick, so a failed load that touched the slots would be noticed.
  board->boardTextList[0]->SetText("전에 있던 글");
  ASSERT_TRUE(TickUntil([&] { return Sent("Board/GetThreadReplyListByPage") == 1; }));
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(board->ThreadSeqNo(), 0);
  EXPECT_EQ(board->boardTextList[0]->text(), "전에 있던 글");
}

// The popup reads the board's thread and, closing, hands the board its cells' replies; another
// exhibition's popup leaves the board alone.
TEST_F(BoardTextUpdateManagerTest, TheTalkBoardPopupTakesTheBoardsThreadAndHandsItsRepliesBackOnClose) {
  BoardTextUpdateManager* board = MakeBoard(Network::BoardType::Tivra);
  ASSERT_TRUE(Loaded(*board));
  ASSERT_TRUE(Quiet());
  // Drops the requests of the board's own load, so the count of 0 below speaks for the popup
  // alone.
  backend.ClearRecorded();
  auto* popup = dynamic_cast<PlimoraUITalkBoardPopup*>(UI::PlimoraUIManager::Instance().RequestGetPopup(TivraBoardUI::kPopupName));
  ASSERT_NE(popup, nullptr);
  Await(popup->UpdateTalkList());
  EXPECT_EQ(popup->ThreadSeqNo(), 80);
  EXPECT_EQ(Sent("ExhibitionRoom/GetExhibitionRoom"), 0u) << "the board knew the thread";
  popup->talkInputField->SetText("새로 쓴 고민");
  Await(popup->SendButtonClick());
  // The two replies of the thread and the one just sent.
  ASSERT_EQ(popup->TalkInfoList().size(), 3u);

  // Empties the board, so any text found on it at the end was handed over by a closing popup.
  board->UpdateText({});
  auto* other = dynamic_cast<PlimoraUITalkBoardPopup*>(UI::PlimoraUIManager::Instance().RequestGetPopup(PairquestBoardUI::kPopupName));
  ASSERT_NE(other, nullptr);
  Await(other->UpdateTalkList());
  UI::PlimoraUIManager::Instance().CloseAllActivePopups();
  engine.Frames(20);  // both popups closed and put away
  // The new reply is last in the list and so heads the board, while the older ones with 9 and 5
  // likes rank above it in the slots.
  EXPECT_EQ(Texts(*board), (std::vector<std::string>{"새로 쓴 고민", "연락을 먼저 해도 될까요?", "썸인지 아닌지 헷갈려요",
                                                     "새로 쓴 고민"}))
      << "the drama's replies in the cells' order, ranked; the show's reply nowhere";
}

}  // namespace
}  // namespace Plimora
