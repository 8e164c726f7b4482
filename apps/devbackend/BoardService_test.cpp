/*
 * Sends form requests to a backend running the default profile and checks the answers, so parsing,
 * the service and its JSON are tested together. The requests go out under the fixture's token,
 * which a test replaces to act as another user or as nobody. Steps within a test build on each
 * other: numbers given by earlier writes are used by later ones, so their order matters. Refusals
 * are checked only as a code other than 200, not by their text or exact code.
 */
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
    // Numbers are passed as text because form fields are text, which also lets a case send "x" or
    // "0".
    nlohmann::json reply = Post("Board/GetThreadReplyListByPage", {{"boardSeqNo", board},
                                                                   {"threadSeqNo", thread},
                                                                   {"pageNo", pageNo},
                                                                   {"itemCountPage", perPage}});
    // An answer without a code counts as refused too, so a broken answer cannot pass for an empty
    // page.
    if (reply.value("code", 0) != 200) return "refused";
    std::string out;
    // Each entry leaves a space behind it, so the seeded thread reads "802* 801 " with the space
    // at the end, and an empty page gives an empty string, which differs from "refused".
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
  // The cases separate an empty page from a bad request: page 3 of two replies is valid and empty,
  // while a page size of 0 or a page number of "x" is refused. The largest int as page number
  // guards the offset: 2147483646 pages of 100 would not fit in an int.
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
  // The trace puts the case's name into a failure message, and EXPECT lets the remaining cases run
  // after one fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Page(c.board, c.thread, c.pageNo, c.perPage), c.replies);
  }
  // Comes last because the token stays replaced for the rest of the test. The same request gave
  // both replies in the first case, so only the token can cause the refusal.
  token = "not-a-token";
  EXPECT_EQ(Page("8", "80", "1", "100"), "refused");
}

TEST_F(BoardServiceTest, TheWriterChangesAndDeletesARepliesAndAnyoneReportsAndRatesThem) {
  // Adds the seeded thread's board and number to each request, so the calls below name only what
  // differs. A missing code becomes 0, which counts as a refusal.
  const auto code = [&](const char* path, httplib::Params fields) {
    fields.emplace("boardSeqNo", "8");
    fields.emplace("threadSeqNo", "80");
    return Post(path, fields).value("code", 0);
  };
  // A page of one holds just the newest reply. It is returned as a copy, so it outlives the page
  // it came from, but it does not follow later writes and has to be fetched again.
  const auto newest = [&] {
    const nlohmann::json page = Post("Board/GetThreadReplyListByPage", {{"boardSeqNo", "8"},
                                                                        {"threadSeqNo", "80"},
                                                                        {"pageNo", "1"},
                                                                        {"itemCountPage", "1"}});
    return page["result"]["threadReplyList"][0];
  };
  // The text of a reply is sent as threadTitleName and comes back as replyDetailContent.
  EXPECT_EQ(code("Board/CreateThreadReply", {{"threadTitleName", "새 댓글"}}), 200);
  EXPECT_NE(code("Board/CreateThreadReply", {{"threadTitleName", ""}}), 200);
  nlohmann::json mine = newest();
  // The new reply follows the seeded 802. It also shows that the refused empty reply was not
  // added, since that would now be the newest.
  EXPECT_EQ(mine["replySeqNo"], 803);
  EXPECT_EQ(mine["replyDetailContent"], "새 댓글");
  EXPECT_EQ(mine["myReplyYn"], "Y");

  EXPECT_EQ(code("Board/UpdateThreadReply", {{"replySeqNo", "803"}, {"threadTitleName", "고친 댓글"}}), 200);
  EXPECT_EQ(code("Board/SetReportThreadReply", {{"replySeqNo", "803"}, {"threadReportYn", "Y"}}), 200);
  EXPECT_EQ(code("Board/SetThreadReplyFeedback", {{"replySeqNo", "803"}, {"feedbackCode", "3801"}}), 200);
  // Fetched again after the three writes, so one read shows that text, report flag and rating were
  // all stored and that none undid another.
  mine = newest();
  EXPECT_EQ(mine["replyDetailContent"], "고친 댓글");
  EXPECT_EQ(mine["replyReportYn"], "Y");
  EXPECT_EQ(mine["myReplyFeedbackCode"], "3801");
  EXPECT_EQ(mine["feedbackGoodCount"], 1);
  // A second rating replaces the first; 3803 takes it back.
  EXPECT_EQ(code("Board/SetThreadReplyFeedback", {{"replySeqNo", "803"}, {"feedbackCode", "3802"}}), 200);
  // The good count falls back from 1 to 0 as the bad one rises: a user has one rating on a reply,
  // not one of each kind.
  EXPECT_EQ(newest()["feedbackGoodCount"], 0);
  EXPECT_EQ(newest()["feedbackBadCount"], 1);
  EXPECT_EQ(code("Board/SetThreadReplyFeedback", {{"replySeqNo", "803"}, {"feedbackCode", "3803"}}), 200);
  // After 3803 the asker's rating is an empty string, not "3803", and both counts are back at 0.
  EXPECT_EQ(newest()["myReplyFeedbackCode"], "");
  EXPECT_EQ(newest()["feedbackBadCount"], 0);

  // Reply 801 is another user's: it can be reported and rated, not changed or deleted.
  EXPECT_NE(code("Board/UpdateThreadReply", {{"replySeqNo", "801"}, {"threadTitleName", "x"}}), 200);
  EXPECT_NE(code("Board/DeleteThreadReply", {{"replySeqNo", "801"}}), 200);
  // 3804 is none of the three known codes. The reply exists and may be rated by the developer, so
  // the code alone causes the refusal.
  EXPECT_NE(code("Board/SetThreadReplyFeedback", {{"replySeqNo", "801"}, {"feedbackCode", "3804"}}), 200);
  EXPECT_NE(code("Board/SetReportThreadReply", {{"replySeqNo", "999"}, {"threadReportYn", "Y"}}), 200);
  EXPECT_EQ(code("Board/DeleteThreadReply", {{"replySeqNo", "803"}}), 200);
  // The thread is as it was seeded, so the refused delete left 801 alone and the accepted one
  // removed only 803.
  EXPECT_EQ(Page("8", "80", "1", "100"), "802* 801 ");
  token = "not-a-token";
  EXPECT_NE(code("Board/CreateThreadReply", {{"threadTitleName", "x"}}), 200);
}

TEST_F(BoardServiceTest, AnExhibitionRoomListsTheThreadsOfItsBoards) {
  // Each room comes with the pairs of board and thread it should list. Room 5 has none and still
  // answers 200 with an empty list.
  const std::pair<const char*, std::vector<std::pair<int, int>>> cases[] = {
      {"3", {{8, 80}}}, {"4", {{9, 90}}}, {"5", {}}};
  for (const auto& [room, boards] : cases) {
    SCOPED_TRACE(room);
    nlohmann::json reply = Post("ExhibitionRoom/GetExhibitionRoom", {{"exhibitionRoomSeqNo", room}});
    // ASSERT rather than EXPECT, because the loop below reads a result that a refusal might not
    // have.
    ASSERT_EQ(reply.value("code", 0), 200);
    std::vector<std::pair<int, int>> listed;
    for (const auto& board : reply["result"]["exhibitionRoomBoardList"])
      listed.emplace_back(board["exhibitionRoomBoardSeqNo"].get<int>(), board["exhibitionRoomThreadSeqNo"].get<int>());
    EXPECT_EQ(listed, boards);
  }
}

TEST_F(BoardServiceTest, TheBoardListNamesEveryKnownBoardByItsNumber) {
  const nlohmann::json reply = Post("Board/GetBoardList", {});
  ASSERT_EQ(reply.value("code", 0), 200);
  // The result must have exactly one member, the list. Its name is not checked, which is why the
  // loop below takes the first member whatever it is called.
  ASSERT_EQ(reply["result"].size(), 1u);
  std::vector<int> numbers;
  for (const auto& board : reply["result"].begin().value()) numbers.push_back(board["boardSeqNo"].get<int>());
  // Number 6 is absent, which the post test relies on for its unknown board. The order is compared
  // as well, so a new board has to be added here in its place.
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9}));
  token = "not-a-token";
  EXPECT_NE(Post("Board/GetBoardList", {}).value("code", 0), 200);
}

// One write after another as the developer (1001) or another user (2001); each step's code, and
// what the list or detail then shows.
TEST_F(BoardServiceTest, PostsAndTheirRepliesAreWrittenByAnyoneAndChangedOnlyByTheirWriter) {
  // The developer's token is copied because the loop below overwrites token at each step.
  const std::string developer = token, other = backend.TEST_IssueToken(2001);
  struct Step {
    const char* name;
    // A reference, not a copy: it must name one of the two strings above, which outlive the steps.
    // Bound to token itself, it would follow each change of user.
    const std::string& as;
    const char* path;
    httplib::Params fields;
    // True when the step should answer 200, false when it should be refused.
    bool taken;
  };
  // The steps depend on their order. The first two posts get numbers 1 and 2, and the answers to
  // post 1 get 1 from the other user and 2 from the developer; later steps use these numbers.
  // Refused steps take no number, so they can stand in between.
  const Step steps[] = {
      {"a post", developer, "Board/CreatePost",
       {{"boardSeqNo", "7"}, {"postTitleName", "질문"}, {"postDetailContent", "본문"}, {"postNotificationYn", "N"}},
       true},
      {"another's post", other, "Board/CreatePost",
       {{"boardSeqNo", "7"}, {"postTitleName", "둘째"}, {"postDetailContent", ""}, {"postNotificationYn", "N"}},
       true},
      {"no title", developer, "Board/CreatePost",
       {{"boardSeqNo", "7"}, {"postDetailContent", "x"}, {"postNotificationYn", "N"}}, false},
      {"a flag that is no flag", developer, "Board/CreatePost",
       {{"boardSeqNo", "7"}, {"postTitleName", "x"}, {"postDetailContent", "x"}, {"postNotificationYn", "y"}}, false},
      {"no such board", developer, "Board/CreatePost",
       {{"boardSeqNo", "6"}, {"postTitleName", "x"}, {"postDetailContent", "x"}, {"postNotificationYn", "N"}}, false},
      {"another's post changed", developer, "Board/UpdatePost",
       {{"boardSeqNo", "7"}, {"postSeqNo", "2"}, {"postTitleName", "x"}}, false},
      {"the title kept, the body changed", developer, "Board/UpdatePost",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"postDetailContent", "고친 본문"}, {"postNotificationYn", "N"}},
       true},
      {"the post on another board", developer, "Board/UpdatePost",
       {{"boardSeqNo", "3"}, {"postSeqNo", "1"}, {"postDetailContent", "x"}}, false},
      {"reported by another", other, "Board/SetReportPost",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"postReportYn", "Y"}}, true},
      {"an answer", other, "Board/CreatePostReply",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replyDetailContent", "답변"}}, true},
      {"a second answer", developer, "Board/CreatePostReply",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replyDetailContent", "고맙습니다"}}, true},
      {"an empty answer", developer, "Board/CreatePostReply",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replyDetailContent", ""}}, false},
      {"another's answer changed", developer, "Board/UpdatePostReply",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replySeqNo", "1"}, {"replyDetailContent", "x"}}, false},
      {"the own answer changed", other, "Board/UpdatePostReply",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replySeqNo", "1"}, {"replyDetailContent", "고친 답변"}}, true},
      {"an answer reported", developer, "Board/SetReportPostReply",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replySeqNo", "1"}, {"postReportYn", "Y"}}, true},
      {"another's answer deleted", other, "Board/DeletePostReply",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replySeqNo", "2"}}, false},
      {"the own answer deleted", developer, "Board/DeletePostReply",
       {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"replySeqNo", "2"}}, true},
      {"another's post deleted", developer, "Board/DeletePost", {{"boardSeqNo", "7"}, {"postSeqNo", "2"}}, false},
      {"the own post deleted", other, "Board/DeletePost", {{"boardSeqNo", "7"}, {"postSeqNo", "2"}}, true},
      {"a notice", developer, "Board/CreatePost",
       {{"boardSeqNo", "1"}, {"postTitleName", "점검 안내"}, {"postDetailContent", ""}, {"postNotificationYn", "Y"}},
       true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    token = step.as;
    // Compares yes or no rather than the code itself, so one table covers accepted and refused
    // steps whatever code a refusal has.
    EXPECT_EQ(Post(step.path, step.fields).value("code", 0) == 200, step.taken);
  }
  token = developer;
  const nlohmann::json list = Post("Board/GetPostListByPage", {{"boardSeqNo", "7"}, {"pageNo", "1"}, {"itemCountPage", "10"}});
  // Two posts were accepted on board 7 and post 2 was deleted by its writer, so only post 1 is
  // left. ASSERT stops the test before an entry that is not there is read.
  ASSERT_EQ(list["result"]["list"].size(), 1u);
  EXPECT_EQ(list["result"]["list"][0]["postTitleName"], "질문");
  EXPECT_EQ(list["result"]["list"][0]["postReportYn"], "Y");
  // Two answers were written and one deleted, so the count shows that a removed reply is no longer
  // included.
  EXPECT_EQ(list["result"]["list"][0]["postReplyCount"], 1);
  const nlohmann::json detail = Post("Board/GetPostDetail", {{"boardSeqNo", "7"}, {"postSeqNo", "1"}});
  EXPECT_EQ(detail["result"]["postDetailContent"], "고친 본문");
  // This is the first time the detail is read. A count of 1 shows that the changes, the report,
  // the answers and the list before it added no view.
  EXPECT_EQ(detail["result"]["postViewCount"], 1);
  EXPECT_EQ(detail["result"]["replyCount"], 1);
  const nlohmann::json replies = Post("Board/GetPostReplyListByPage",
                                      {{"boardSeqNo", "7"}, {"postSeqNo", "1"}, {"pageNo", "1"}, {"itemCountPage", "1"}});
  ASSERT_EQ(replies["result"]["replyList"].size(), 1u);
  EXPECT_EQ(replies["result"]["replyList"][0]["replyDetailContent"], "고친 답변");
  EXPECT_EQ(replies["result"]["replyList"][0]["replyReportYn"], "Y");
  // The remaining answer was written by user 2001 and is read here with the developer's token.
  EXPECT_EQ(replies["result"]["replyList"][0]["myReplyYn"], "N");
  // The notices are board 1's posts, asked for without a board.
  const nlohmann::json notices = Post("Board/GetNoticePostListByPage", {{"pageNo", "1"}, {"itemCountPage", "10"}});
  // Only the post from the last step is on board 1; the one left on board 7 must not appear.
  ASSERT_EQ(notices["result"]["list"].size(), 1u);
  EXPECT_EQ(notices["result"]["list"][0]["postTitleName"], "점검 안내");
  EXPECT_EQ(notices["result"]["list"][0]["postWebUrlPath"], "");
}

// The secret room's board is anonymous: its replies name no writer, and the asker still learns
// which are their own.
TEST_F(BoardServiceTest, AnAnonymousBoardsRepliesNameNoWriter) {
  // The new thread's number is read from the answer instead of being assumed, then turned into
  // text for the form fields below. If creation fails there is no number to read and the test
  // fails here.
  const std::string thread =
      std::to_string(Post("Board/CreateThread", {{"boardSeqNo", "2"}, {"threadTitleName", "익명"}})["result"]["threadSeqNo"]
                         .get<int>());
  ASSERT_EQ(Post("Board/CreateThreadReply", {{"boardSeqNo", "2"}, {"threadSeqNo", thread}, {"threadTitleName", "비밀"}})
                .value("code", 0),
            200);
  const nlohmann::json page = Post("Board/GetThreadReplyListByPage",
                                   {{"boardSeqNo", "2"}, {"threadSeqNo", thread}, {"pageNo", "1"}, {"itemCountPage", "4"}});
  ASSERT_EQ(page["result"]["threadReplyList"].size(), 1u);
  // A reference into page, so page has to stay alive while the checks below use it.
  const nlohmann::json& reply = page["result"]["threadReplyList"][0];
  EXPECT_EQ(reply["registrationNickname"], "");
  EXPECT_EQ(reply["registrationUserNickname"], "");
  // Hidden numbers go out as 0 and hidden names as empty strings; the fields themselves stay in
  // the answer.
  EXPECT_EQ(reply["registrationUserSeqNo"], 0);
  EXPECT_EQ(reply["lastUpdateUserSeqNo"], 0);
  // The mark has to be worked out from the stored writer, not from the 0 sent out, or an asker's
  // own reply would show "N" here.
  EXPECT_EQ(reply["myReplyYn"], "Y");
}

TEST_F(BoardServiceTest, ThreadsAreListedNewestFirstAndChangedOnlyByTheirWriter) {
  // Returns the whole answer, so the same helper serves for the code and for the new thread's
  // number.
  const auto create = [&](const char* title) {
    return Post("Board/CreateThread", {{"boardSeqNo", "2"}, {"threadTitleName", title}});
  };
  const nlohmann::json first = create("첫 주제");
  ASSERT_EQ(first.value("code", 0), 200);
  const int firstSeqNo = first["result"]["threadSeqNo"];
  const int secondSeqNo = create("둘째 주제")["result"]["threadSeqNo"];
  EXPECT_NE(firstSeqNo, secondSeqNo);
  EXPECT_NE(firstSeqNo, 80);  // no seeded thread's number
  EXPECT_NE(create("").value("code", 0), 200);
  // Joins the titles in the order listed, so one comparison checks order, number and text
  // together. It fetches the list anew at each call.
  const auto titles = [&] {
    std::string out;
    const nlohmann::json page = Post("Board/GetThreadList", {{"boardSeqNo", "2"}, {"pageNo", "1"}, {"itemCountPage", "10"}});
    for (const auto& thread : page["result"]["threadList"]) out += thread["threadTitleName"].get<std::string>() + ";";
    return out;
  };
  // Exactly two titles: the refused creation with an empty title left no thread behind.
  EXPECT_EQ(titles(), "둘째 주제;첫 주제;");
  const std::string firstText = std::to_string(firstSeqNo);
  const std::string developer = token;
  // User 2001 did not write the thread, so changing and deleting it are refused while reporting it
  // is accepted.
  token = backend.TEST_IssueToken(2001);
  EXPECT_NE(Post("Board/UpdateThread", {{"boardSeqNo", "2"}, {"threadSeqNo", firstText}, {"threadTitleName", "x"}})
                .value("code", 0), 200);
  EXPECT_NE(Post("Board/DeleteThread", {{"boardSeqNo", "2"}, {"threadSeqNo", firstText}}).value("code", 0), 200);
  EXPECT_EQ(Post("Board/SetReportThread", {{"boardSeqNo", "2"}, {"threadSeqNo", firstText}, {"threadReportYn", "Y"}})
                .value("code", 0), 200);
  // Back to the writer, so that the same change and deletion now succeed; only the token differs
  // from the refused tries.
  token = developer;
  EXPECT_EQ(Post("Board/UpdateThread", {{"boardSeqNo", "2"}, {"threadSeqNo", firstText}, {"threadTitleName", "고친 주제"}})
                .value("code", 0), 200);
  const nlohmann::json detail = Post("Board/GetThreadDetail", {{"boardSeqNo", "2"}, {"threadSeqNo", firstText}});
  EXPECT_EQ(detail["result"]["threadTitleName"], "고친 주제");
  // The report made by the other user is still set after the writer's change of title.
  EXPECT_EQ(detail["result"]["threadReportYn"], "Y");
  EXPECT_EQ(detail["result"]["anonymityYn"], "Y");
  // The anonymous board blanks the writer in thread replies, as the test above shows, but the
  // thread's own detail still carries the writer's number.
  EXPECT_EQ(detail["result"]["registrationUserSeqNo"], 1001);
  // Board 8 exists and so does the thread, but on board 2, so the pair is refused.
  EXPECT_NE(Post("Board/GetThreadDetail", {{"boardSeqNo", "8"}, {"threadSeqNo", firstText}}).value("code", 0), 200);
  EXPECT_EQ(Post("Board/DeleteThread", {{"boardSeqNo", "2"}, {"threadSeqNo", firstText}}).value("code", 0), 200);
  // Deleting the first thread leaves the second in place, and the list no longer holds the deleted
  // one.
  EXPECT_EQ(titles(), "둘째 주제;");
}

}  // namespace
}  // namespace Plimora::Dev
