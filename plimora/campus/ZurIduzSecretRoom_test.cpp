#include "plimora/campus/ZurIduzSecretRoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/campus/ZurIduzSecretRoomTesting.h"

namespace Plimora {
namespace {

class ZurIduzSecretRoomTest : public Testing::SecretRoomTest {
 protected:
  static std::vector<std::string> BoardTexts(const ZurIduzSecretTalkBoard& board) {
    return {board._bestReplyText->gameObject()->activeSelf() ? board._bestReplyText->text() : "(hidden)",
            board._newReplyText1->text(), board._newReplyText2->text()};
  }
  std::vector<int> PagesAsked() const {
    std::vector<int> pages;
    for (const Dev::RecordedRequest& r : backend.Requests("Board/GetThreadReplyListByPage"))
      pages.push_back(r.IntField("pageNo").value_or(-1));
    return pages;
  }
};

// Five replies come from the first page's count, then pages 2 and 1, newest first; with no good
// marks the newest is the best, and of two equal counts the newer one.
TEST_F(ZurIduzSecretRoomTest, RepliesAreCollectedFromTheLastPageToTheFirstAndTheBestIsTheNewestOfTheTop) {
  EnterLobby();
  const int thread =
      RoomWithReplies(0, "회고", {{kMe, "r1"}, {kOther, "r2"}, {kMe, "r3"}, {kOther, "r4"}, {kMe, "r5"}});
  ZurIduzSecretRoom* room = Room(0);
  backend.ClearRecorded();
  ASSERT_TRUE(Rebuilt(room));
  EXPECT_EQ(PagesAsked(), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(room->TotalPageCount(), 2);
  EXPECT_EQ(Texts(room->AllInfo()), (std::vector<std::string>{"r5", "r4", "r3", "r2", "r1"}));
  EXPECT_EQ(BoardTexts(*room->_board), (std::vector<std::string>{"r5", "r4", "r3"}));

  for (std::size_t newer : {1u, 3u}) {  // r4 and r2, one good mark each
    const int reply = room->AllInfo()[newer].replySeqNo;
    ASSERT_TRUE(As<bool>(kOther, [&] { return Client().SetThreadReplyFeedback(kBoard, thread, reply, "3801"); }));
  }
  ASSERT_TRUE(Rebuilt(room));
  ASSERT_NE(room->GetMostGoodReply(), nullptr);
  EXPECT_EQ(room->GetMostGoodReply()->replyDetailContent, "r4");
  EXPECT_EQ(BoardTexts(*room->_board), (std::vector<std::string>{"r4", "r5", "r3"}));
}

// A lone reply is the best and leaves both newest lines empty; a failed first page empties the list,
// tells the listeners and blanks the board.
TEST_F(ZurIduzSecretRoomTest, ALoneReplyIsTheBestAndAFailedFetchBlanksTheBoard) {
  EnterLobby();
  RoomWithReplies(2, "혼잣말", {{kOther, "하나뿐"}});
  ZurIduzSecretRoom* room = Room(2);
  ASSERT_TRUE(Rebuilt(room));
  EXPECT_EQ(BoardTexts(*room->_board), (std::vector<std::string>{"하나뿐", "", ""}));

  backend.Script("Board/GetThreadReplyListByPage", Dev::Reply::HttpError(500, 500, "down"));
  ASSERT_TRUE(Rebuilt(room));
  EXPECT_TRUE(room->AllInfo().empty());
  EXPECT_EQ(BoardTexts(*room->_board), (std::vector<std::string>{"(hidden)", "", ""}));
  backend.ClearScripts();
}

// Only the slot's thread opens the entrance; the sign shows the title or the invitation.
TEST_F(ZurIduzSecretRoomTest, AnEmptySlotBlocksTheEntranceAndAThreadOpensIt) {
  EnterLobby();
  ZurIduzSecretRoom* room = Room(1);
  ASSERT_TRUE(Shows(1, ZurIduzSecretRoom::kEmptySign));
  EXPECT_TRUE(room->_block->activeSelf());
  EXPECT_FALSE(room->_entranceArea->gameObject()->activeSelf());
  OpenBehindTheLobby(kOther, 1, "열린 방");
  Lobby()->RequestSecretRoomThreadList();
  ASSERT_TRUE(Shows(1, "열린 방"));
  EXPECT_FALSE(room->_block->activeSelf());
  EXPECT_TRUE(room->_entranceArea->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
