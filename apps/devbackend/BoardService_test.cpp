#include "apps/devbackend/BoardService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

// The default profile: the drama board's thread 80 (two replies, the second the developer's) and the
// show's thread 90, in exhibition rooms 3 and 4.
class BoardServiceTest : public DefaultProfileTest {
 protected:
  // The replies of one page as "seqNo" with "*" after the asker's own; "refused" for another code.
  std::string Page(const std::string& board, const std::string& thread, const std::string& pageNo,
                   const std::string& perPage) {
    nlohmann::json reply = Post("Board/GetThreadReplyListByPage", {{"boardSeqNo", board},
                                                                   {"threadSeqNo", thread},
                                                                   {"pageNo", pageNo},
                                                                   {"itemCountPage", perPage}});
    if (reply.value("code", 0) != 200) return "refused";
    std::string out;
    for (const auto& entry : reply["result"]["threadReplyList"])
      out += std::to_string(entry["replySeqNo"].get<int>()) + (entry["myReplyYn"] == "Y" ? "* " : " ");
    return out;
  }
};

TEST_F(BoardServiceTest, AThreadsRepliesComeNewestFirstByPageAndOnlyOnTheirOwnBoard) {
  struct Case {
    const char* name;
    const char* board;
    const char* thread;
    const char* pageNo;
    const char* perPage;
    const char* replies;
  };
  const Case cases[] = {
      {"the whole thread", "8", "80", "1", "100", "802* 801 "},
      {"the second page of one", "8", "80", "2", "1", "801 "},
      {"past the last page", "8", "80", "3", "1", ""},
      {"a huge page number", "8", "80", "2147483647", "100", ""},
      {"another board's thread", "9", "80", "1", "100", "refused"},
      {"no such thread", "8", "81", "1", "100", "refused"},
      {"a page of none", "8", "80", "1", "0", "refused"},
      {"a page number that is no number", "8", "80", "x", "10", "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Page(c.board, c.thread, c.pageNo, c.perPage), c.replies);
  }
  token = "not-a-token";
  EXPECT_EQ(Page("8", "80", "1", "100"), "refused");
}

TEST_F(BoardServiceTest, TheWriterChangesAndDeletesARepliesAndAnyoneReportsAndRatesThem) {
  const auto code = [&](const char* path, httplib::Params fields) {
    fields.emplace("boardSeqNo", "8");
    fields.emplace("threadSeqNo", "80");
    return Post(path, fields).value("code", 0);
  };
  const auto newest = [&] {
    const nlohmann::json page = Post("Board/GetThreadReplyListByPage", {{"boardSeqNo", "8"},
                                                                        {"threadSeqNo", "80"},
                                                                        {"pageNo", "1"},
                                                                        {"itemCountPage", "1"}});
    return page["result"]["threadReplyList"][0];
  };
  EXPECT_EQ(code("Board/CreateThreadReply", {{"threadTitleName", "새 댓글"}}), 200);
  EXPECT_NE(code("Board/CreateThreadReply", {{"threadTitleName", ""}}), 200);
  nlohmann::json mine = newest();
  EXPECT_EQ(mine["replySeqNo"], 803);
  EXPECT_EQ(mine["replyDetailContent"], "새 댓글");
  EXPECT_EQ(mine["myReplyYn"], "Y");

  EXPECT_EQ(code("Board/UpdateThreadReply", {{"replySeqNo", "803"}, {"threadTitleName", "고친 댓글"}}), 200);
  EXPECT_EQ(code("Board/SetReportThreadReply", {{"replySeqNo", "803"}, {"threadReportYn", "Y"}}), 200);
  EXPECT_EQ(code("Board/SetThreadReplyFeedback", {{"replySeqNo", "803"}, {"feedbackCode", "3801"}}), 200);
  mine = newest();
  EXPECT_EQ(mine["replyDetailContent"], "고친 댓글");
  EXPECT_EQ(mine["replyReportYn"], "Y");
  EXPECT_EQ(mine["myReplyFeedbackCode"], "3801");
  EXPECT_EQ(mine["feedbackGoodCount"], 1);
  // A second rating replaces the first; 3803 takes it back.
  EXPECT_EQ(code("Board/SetThreadReplyFeedback", {{"replySeqNo", "803"}, {"feedbackCode", "3802"}}), 200);
  EXPECT_EQ(newest()["feedbackGoodCount"], 0);
  EXPECT_EQ(newest()["feedbackBadCount"], 1);
  EXPECT_EQ(code("Board/SetThreadReplyFeedback", {{"replySeqNo", "803"}, {"feedbackCode", "3803"}}), 200);
  EXPECT_EQ(newest()["myReplyFeedbackCode"], "");
  EXPECT_EQ(newest()["feedbackBadCount"], 0);

  // Reply 801 is another user's: it can be reported and rated, not changed or deleted.
  EXPECT_NE(code("Board/UpdateThreadReply", {{"replySeqNo", "801"}, {"threadTitleName", "x"}}), 200);
  EXPECT_NE(code("Board/DeleteThreadReply", {{"replySeqNo", "801"}}), 200);
  EXPECT_NE(code("Board/SetThreadReplyFeedback", {{"replySeqNo", "801"}, {"feedbackCode", "3804"}}), 200);
  EXPECT_NE(code("Board/SetReportThreadReply", {{"replySeqNo", "999"}, {"threadReportYn", "Y"}}), 200);
  EXPECT_EQ(code("Board/DeleteThreadReply", {{"replySeqNo", "803"}}), 200);
  EXPECT_EQ(Page("8", "80", "1", "100"), "802* 801 ");
  token = "not-a-token";
  EXPECT_NE(code("Board/CreateThreadReply", {{"threadTitleName", "x"}}), 200);
}

TEST_F(BoardServiceTest, AnExhibitionRoomListsTheThreadsOfItsBoards) {
  const std::pair<const char*, std::vector<std::pair<int, int>>> cases[] = {
      {"3", {{8, 80}}}, {"4", {{9, 90}}}, {"5", {}}};
  for (const auto& [room, boards] : cases) {
    SCOPED_TRACE(room);
    nlohmann::json reply = Post("ExhibitionRoom/GetExhibitionRoom", {{"exhibitionRoomSeqNo", room}});
    ASSERT_EQ(reply.value("code", 0), 200);
    std::vector<std::pair<int, int>> listed;
    for (const auto& board : reply["result"]["exhibitionRoomBoardList"])
      listed.emplace_back(board["exhibitionRoomBoardSeqNo"].get<int>(), board["exhibitionRoomThreadSeqNo"].get<int>());
    EXPECT_EQ(listed, boards);
  }
}

}  // namespace
}  // namespace Plimora::Dev
