/*
 * Checks the board operations in three ways. Tables of rows pair each operation with a scripted
 * reply, the form it must send and the value it must yield, and the shared fixture runs every row.
 * Single tests then script unusual replies, or leave the dev backend to answer by itself and
 * follow a reply, a post and a thread from creation to deletion, where each step depends on the
 * state left by the one before. The last tests need no backend and check how the records interpret
 * board numbers, flags and dates.
 */
#include <gtest/gtest.h>

#include "plimora/backend/EndpointTableTesting.h"

namespace Plimora::Network {
namespace {

using Json = Engine::JsonValue;

// A full page of thread replies. The second reply has no feedback counts, so the row that uses
// this page can check that a missing count reads as 0.
const Json kReplies = {
    {"boardSeqNo", 8},
    {"threadSeqNo", 80},
    {"totalPageCount", 1},
    {"pageNo", 1},
    {"threadReplyList", Json::array({{{"replySeqNo", 5},
                                      {"replyDetailContent", "첫 댓글"},
                                      {"myReplyYn", "Y"},
                                      {"registrationUserSeqNo", 1001},
                                      {"myReplyFeedbackCode", "3801"},
                                      {"registrationUserNickname", "devuser"},
                                      {"feedbackGoodCount", 9},
                                      {"feedbackBadCount", 1}},
                                     {{"replySeqNo", 4}, {"replyDetailContent", "other"}, {"myReplyYn", "N"}}})}};

// These four lists serve both as the scripted reply and as the expected value, so a row passes
// only if each listed member survives the conversion into its record.
const Json kPosts = Json::array({{{"postSeqNo", 12}, {"postTitleName", "질문"}, {"postReplyCount", 1}}});
const Json kNotices = Json::array({{{"postSeqNo", 3}, {"postWebUrlPath", "https://example.com/n/3"}}});
const Json kPostReplies = Json::array({{{"replySeqNo", 2}, {"replyDetailContent", "답변"}}});
const Json kThreads = Json::array({{{"threadSeqNo", 57}, {"threadTitleName", "주제"}, {"threadReplyCount", 4}}});

// Builds the row for an operation that yields a bool. The scripted result is the text "ok",
// because these operations, apart from the rating, need a text to succeed, and the expected value
// is true.
EndpointRow BoardFlagRow(std::string name, std::vector<SentField> form,
                         std::function<Engine::Task<bool>(MiboNetworkManager&, OnErrorAction)> call) {
  // Built before the return statement moves name away; inside the braces after that move the name
  // could no longer be relied on.
  std::string path = "Board/" + name;
  return {std::move(name),
          std::move(path),
          ErrorKind::Action,
          Json("ok"),
          std::move(form),
          {},
          Json(true),
          WithoutResult::True,
          [call = std::move(call)](RowContext c) { return Yielding(call(c.client, c.errors.Action())); }};
}

// Rows for the operations that yield data. The expected value may name fewer members than the
// reply holds: the GetThreadDetail reply includes anonymityYn, which its expectation leaves out.
std::vector<EndpointRow> BoardReadRows() {
  // In the first row otherList stands beside boardList to show that only the first member is
  // taken, and the empty form shows that GetBoardList sends no fields.
  return {
      {"GetBoardList",
       "Board/GetBoardList",
       ErrorKind::Action,
       {{"boardList", Json::array({{{"boardSeqNo", 7}, {"boardName", "QnA"}, {"anonymityYn", "Y"}}})},
        {"otherList", Json::array()}},
       {},
       {},
       Json::array({{{"boardSeqNo", 7}, {"boardName", "QnA"}, {"anonymityYn", "Y"}}}),
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetBoardList(c.errors.Action())); }},
      {"GetPostListByPage",
       "Board/GetPostListByPage",
       ErrorKind::Action,
       {{"boardSeqNo", 7}, {"totalPageCount", 1}, {"list", kPosts}},
       {{"boardSeqNo", "7"}, {"pageNo", "1"}, {"itemCountPage", "100"}},
       {},
       kPosts,
       WithoutResult::Nothing,
       [](RowContext c) {
         // QNABoard is the boardSeqNo "7" of the expected form; 1 and 100 are the page number and
         // page size, in that order.
         return Yielding(c.client.GetPostListByPage(BoardType::QNABoard, 1, 100, c.errors.Action()));
       }},
      {"GetPostDetail",
       "Board/GetPostDetail",
       ErrorKind::Action,
       {{"postSeqNo", 12}, {"postDetailContent", "본문"}, {"replyCount", 1}},
       {{"boardSeqNo", "7"}, {"postSeqNo", "12"}},
       {},
       {{"postSeqNo", 12}, {"postDetailContent", "본문"}, {"replyCount", 1}},
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetPostDetail(BoardType::QNABoard, 12, c.errors.Action())); }},
      {"GetNoticePostListByPage",
       "Board/GetNoticePostListByPage",
       ErrorKind::Action,
       {{"list", kNotices}},
       {{"pageNo", "2"}, {"itemCountPage", "10"}},
       {},
       kNotices,
       WithoutResult::Nothing,
       [](RowContext c) { return Yielding(c.client.GetNoticePostListByPage(2, 10, c.errors.Action())); }},
      {"GetPostReplyListByPage",
       "Board/GetPostReplyListByPage",
       ErrorKind::Action,
       {{"replyList", kPostReplies}},
       {{"boardSeqNo", "7"}, {"postSeqNo", "12"}, {"pageNo", "1"}, {"itemCountPage", "1"}},
       {},
       kPostReplies,
       WithoutResult::Nothing,
       [](RowContext c) {
         // Page number and page size are both 1 here, so this row cannot tell the two apart if
         // they are swapped; the notice row, with 2 and 10, can.
         return Yielding(c.client.GetPostReplyListByPage(BoardType::QNABoard, 12, 1, 1, c.errors.Action()));
       }},
      {"GetThreadList",
       "Board/GetThreadList",
       ErrorKind::Action,
       {{"threadList", kThreads}},
       {{"boardSeqNo", "2"}, {"pageNo", "1"}, {"itemCountPage", "4"}},
       {},
       kThreads,
       WithoutResult::Nothing,
       [](RowContext c) {
         // SercretRoomBoard is board 2, and the page size of 4 differs from the page number, so an
         // exchange of the two would show.
         return Yielding(c.client.GetThreadList(BoardType::SercretRoomBoard, 1, 4, c.errors.Action()));
       }},
      {"GetThreadDetail",
       "Board/GetThreadDetail",
       ErrorKind::Action,
       {{"threadSeqNo", 57}, {"threadTitleName", "주제"}, {"anonymityYn", "Y"}},
       {{"boardSeqNo", "2"}, {"threadSeqNo", "57"}},
       {},
       {{"threadSeqNo", 57}, {"threadTitleName", "주제"}},
       WithoutResult::Nothing,
       [](RowContext c) {
         return Yielding(c.client.GetThreadDetail(BoardType::SercretRoomBoard, 57, c.errors.Action()));
       }},
      {"CreateThread",
       "Board/CreateThread",
       ErrorKind::Action,
       {{"threadSeqNo", 58}},
       {{"boardSeqNo", "2"}, {"threadTitleName", "새 주제"}},
       {},
       {{"threadSeqNo", 58}},
       WithoutResult::Nothing,
       [](RowContext c) {
         // The reply holds nothing but the new number 58, which is enough for a Thread; the other
         // members may be absent.
         return Yielding(c.client.CreateThread(BoardType::SercretRoomBoard, "새 주제", c.errors.Action()));
       }},
      {"GetThreadReplyListByPage",
       "Board/GetThreadReplyListByPage",
       ErrorKind::Action,
       kReplies,
       {{"boardSeqNo", "9"}, {"threadSeqNo", "80"}, {"pageNo", "1"}, {"itemCountPage", "100"}},
       {},
       {{"boardSeqNo", 8},
        {"totalPageCount", 1},
        {"threadReplyList", Json::array({{{"replySeqNo", 5},
                                          {"myReplyYn", "Y"},
                                          {"myReplyFeedbackCode", "3801"},
                                          {"feedbackGoodCount", 9},
                                          {"feedbackBadCount", 1}},
                                         {{"replySeqNo", 4}, {"feedbackGoodCount", 0}}})}},
       WithoutResult::Nothing,
       [](RowContext c) {
         // The request asks for board 9 while the scripted page says 8. The expected boardSeqNo is
         // 8, which shows that the value comes from the reply and is not copied from the request.
         return Yielding(c.client.GetThreadReplyListByPage(BoardType::Pairquest, 80, 1, 100, c.errors.Action()));
       }},
  };
}

// Rows for the operations that yield a bool. Each row lists its form in sending order, and the
// flag fields appear as Y or N.
std::vector<EndpointRow> BoardWriteRows() {
  using M = MiboNetworkManager&;
  // The CreatePost row sends an empty content and expects the field to be present but empty; the
  // row after it covers null. Together they fix the difference between an empty text and no text.
  return {
      BoardFlagRow(
          "CreatePost",
          {{"boardSeqNo", "7"}, {"postTitleName", "제목"}, {"postDetailContent", ""}, {"postNotificationYn", "N"}},
          [](M m, OnErrorAction e) { return m.CreatePost(BoardType::QNABoard, "제목", "", false, e); }),
      // A null title is left out.
      BoardFlagRow(
          "UpdatePost",
          {{"boardSeqNo", "3"}, {"postSeqNo", "12"}, {"postDetailContent", "본문"}, {"postNotificationYn", "Y"}},
          [](M m, OnErrorAction e) { return m.UpdatePost(BoardType::MarketBoard, 12, std::nullopt, "본문", true, e); }),
      BoardFlagRow("DeletePost", {{"boardSeqNo", "7"}, {"postSeqNo", "12"}},
                   [](M m, OnErrorAction e) { return m.DeletePost(BoardType::QNABoard, 12, e); }),
      BoardFlagRow("SetReportPost", {{"boardSeqNo", "7"}, {"postSeqNo", "12"}, {"postReportYn", "Y"}},
                   [](M m, OnErrorAction e) { return m.SetReportPost(BoardType::QNABoard, 12, true, e); }),
      BoardFlagRow("CreatePostReply", {{"boardSeqNo", "7"}, {"postSeqNo", "12"}, {"replyDetailContent", "답"}},
                   [](M m, OnErrorAction e) { return m.CreatePostReply(BoardType::QNABoard, 12, "답", e); }),
      BoardFlagRow("UpdatePostReply",
                   {{"boardSeqNo", "7"}, {"postSeqNo", "12"}, {"replySeqNo", "2"}, {"replyDetailContent", "고친 답"}},
                   [](M m, OnErrorAction e) { return m.UpdatePostReply(BoardType::QNABoard, 12, 2, "고친 답", e); }),
      BoardFlagRow("DeletePostReply", {{"boardSeqNo", "7"}, {"postSeqNo", "12"}, {"replySeqNo", "2"}},
                   [](M m, OnErrorAction e) { return m.DeletePostReply(BoardType::QNABoard, 12, 2, e); }),
      BoardFlagRow("SetReportPostReply",
                   {{"boardSeqNo", "7"}, {"postSeqNo", "12"}, {"replySeqNo", "2"}, {"postReportYn", "N"}},
                   [](M m, OnErrorAction e) { return m.SetReportPostReply(BoardType::QNABoard, 12, 2, false, e); }),
      BoardFlagRow(
          "UpdateThread", {{"boardSeqNo", "2"}, {"threadSeqNo", "57"}, {"threadTitleName", "바뀐 주제"}},
          [](M m, OnErrorAction e) { return m.UpdateThread(BoardType::SercretRoomBoard, 57, "바뀐 주제", e); }),
      BoardFlagRow("DeleteThread", {{"boardSeqNo", "2"}, {"threadSeqNo", "57"}},
                   [](M m, OnErrorAction e) { return m.DeleteThread(BoardType::SercretRoomBoard, 57, e); }),
      BoardFlagRow("SetReportThread", {{"boardSeqNo", "2"}, {"threadSeqNo", "57"}, {"threadReportYn", "Y"}},
                   [](M m, OnErrorAction e) { return m.SetReportThread(BoardType::SercretRoomBoard, 57, true, e); }),
      BoardFlagRow("CreateThreadReply", {{"boardSeqNo", "8"}, {"threadSeqNo", "80"}, {"threadTitleName", "댓글"}},
                   [](M m, OnErrorAction e) { return m.CreateThreadReply(BoardType::Tivra, 80, "댓글", e); }),
      BoardFlagRow("UpdateThreadReply",
                   {{"boardSeqNo", "8"}, {"threadSeqNo", "80"}, {"replySeqNo", "5"}, {"threadTitleName", "고친 댓글"}},
                   [](M m, OnErrorAction e) { return m.UpdateThreadReply(BoardType::Tivra, 80, 5, "고친 댓글", e); }),
      BoardFlagRow("DeleteThreadReply", {{"boardSeqNo", "8"}, {"threadSeqNo", "80"}, {"replySeqNo", "5"}},
                   [](M m, OnErrorAction e) { return m.DeleteThreadReply(BoardType::Tivra, 80, 5, e); }),
      BoardFlagRow("SetReportThreadReply",
                   {{"boardSeqNo", "8"}, {"threadSeqNo", "80"}, {"replySeqNo", "5"}, {"threadReportYn", "Y"}},
                   [](M m, OnErrorAction e) { return m.SetReportThreadReply(BoardType::Tivra, 80, 5, true, e); }),
      BoardFlagRow(
          "SetThreadReplyFeedback",
          {{"boardSeqNo", "2"}, {"threadSeqNo", "57"}, {"replySeqNo", "5"}, {"feedbackCode", "3803"}},
          [](M m, OnErrorAction e) { return m.SetThreadReplyFeedback(BoardType::SercretRoomBoard, 57, 5, "3803", e); }),
  };
}

// Adds nothing to the shared fixture; the name only groups these tests. The backend, Client(),
// User() and Await used below come from EndpointTableTest.
class BoardOperationsTest : public EndpointTableTest {};

// The rows hold only the plain success case; the situations around it are supplied by
// RunEverySituation, so a new read operation needs just one more row.
TEST_F(BoardOperationsTest, ReadsAskByBoardNumberAndYieldTheirPageOrRecordOrFailSoftly) {
  RunEverySituation(BoardReadRows());
}

TEST_F(BoardOperationsTest, WritesSendTheirFieldsInOrderAndYieldWhetherTheBackendTookThem) {
  RunEverySituation(BoardWriteRows());
}

// Sets the two ways of judging a bool operation side by side: DeletePost needs a text result, the
// feedback operation ignores the result.
TEST_F(BoardOperationsTest, AFlagReplyWhoseResultIsNoTextIsAFailedReply) {
  // The envelope reports success with status 200, so the object in place of a text is the only
  // thing wrong with this reply.
  backend.Script("Board/DeletePost", Reply::Envelope(200, "ok", Json{{"postSeqNo", 12}}));
  int calledBack = 0;
  EXPECT_FALSE(Await(Client().DeletePost(BoardType::QNABoard, 12, [&] { ++calledBack; })));
  // One call shows that the unusable result was reported through onError, and that it was reported
  // once.
  EXPECT_EQ(calledBack, 1);
  // The rating reads no result, so its counts are no failure.
  backend.Script("Board/SetThreadReplyFeedback", Reply::Envelope(200, "ok", Json{{"feedbackbadCount", 1}}));
  // This reply also has an object as its result, yet the operation succeeds.
  EXPECT_TRUE(Await(Client().SetThreadReplyFeedback(BoardType::Tivra, 80, 5, "3801", [&] { ++calledBack; })));
  // Still 1 from the deletion above, so the second request did not call onError.
  EXPECT_EQ(calledBack, 1);
}

// Separates a reply that lacks its list, which yields nothing, from one whose list is empty, which
// yields an empty vector.
TEST_F(BoardOperationsTest, APageOrBoardListWithoutItsListYieldsNothing) {
  // An empty object has no first member, the case GetBoardList must catch before it reads one.
  backend.Script("Board/GetBoardList", Reply::Envelope(200, "ok", Json::object()));
  EXPECT_FALSE(Await(Client().GetBoardList()));
  // The page does hold a list, but under "replyList", while the post list looks for "list"; a list
  // under another name must not be taken instead.
  backend.Script("Board/GetPostListByPage", Reply::Envelope(200, "ok", Json{{"replyList", kPostReplies}}));
  EXPECT_FALSE(Await(Client().GetPostListByPage(BoardType::QNABoard, 1, 100)));
  // Here the right member is present with no elements, so the optional must be filled and the
  // vector in it empty.
  backend.Script("Board/GetThreadList", Reply::Envelope(200, "ok", Json{{"threadList", Json::array()}}));
  const std::optional<std::vector<ThreadList>> empty = Await(Client().GetThreadList(BoardType::SercretRoomBoard, 1, 4));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

// The default profile's thread 80 of the Tivra board: reply 802 is the developer's, 801 another's.
TEST_F(BoardOperationsTest, AThreadReplyIsWrittenRatedAndDeletedOnTheDevBackend) {
  MiboNetworkManager& client = Client();
  // Reads the page afresh on each call, so the checks see the backend's present state. A failed
  // read comes back as an empty vector, which then fails the size checks.
  const auto replies = [&] {
    std::optional<PostListInBoard<ThreadReplyDetail>> page =
        Await(client.GetThreadReplyListByPage(BoardType::Tivra, 80, 1, 100));
    return page ? page->threadReplyList : std::vector<ThreadReplyDetail>{};
  };
  ASSERT_TRUE(Await(client.CreateThreadReply(BoardType::Tivra, 80, "새 댓글")));
  std::vector<ThreadReplyDetail> list = replies();
  // The two replies that were there from the start plus the new one. This must stop the test on
  // failure, since the lines below index the list.
  ASSERT_EQ(list.size(), 3u);
  // The new reply comes first in the list. Its number is copied out because list is overwritten
  // later, while the number is needed until the deletion.
  const std::int32_t mine = list[0].replySeqNo;
  EXPECT_EQ(list[0].replyDetailContent, "새 댓글");
  EXPECT_TRUE(list[0].myReply());

  EXPECT_TRUE(Await(client.UpdateThreadReply(BoardType::Tivra, 80, mine, "고친 댓글")));
  EXPECT_TRUE(Await(client.SetThreadReplyFeedback(BoardType::Tivra, 80, mine, "3801")));
  EXPECT_TRUE(Await(client.SetReportThreadReply(BoardType::Tivra, 80, mine, true)));
  // The update, the rating and the report are checked with one read after all three, so a change
  // that undid an earlier one would show.
  list = replies();
  EXPECT_EQ(list[0].replyDetailContent, "고친 댓글");
  EXPECT_EQ(list[0].myReplyFeedbackCode, "3801");
  // One rating on a reply that had none gives a count of 1.
  EXPECT_EQ(list[0].feedbackGoodCount, 1);
  EXPECT_TRUE(list[0].replyReport());

  // Another user's reply is not the asker's to change; a refusal is no error of the transport.
  int transportErrors = 0;
  // Reply 801 belongs to another user, so the deletion must give false while the counter stays at
  // 0.
  EXPECT_FALSE(Await(client.DeleteThreadReply(BoardType::Tivra, 80, 801, [&] { ++transportErrors; })));
  EXPECT_EQ(transportErrors, 0);
  EXPECT_TRUE(Await(client.DeleteThreadReply(BoardType::Tivra, 80, mine)));
  // Three replies less the one just deleted. The refused deletion of 801 must not have lowered the
  // count as well.
  EXPECT_EQ(replies().size(), 2u);
}

// The dev backend's boards start without posts or threads of their own.
TEST_F(BoardOperationsTest, APostWithItsRepliesIsWrittenReadChangedAndDeletedOnTheDevBackend) {
  MiboNetworkManager& client = Client();
  constexpr BoardType qna = BoardType::QNABoard;
  // CreatePost gives only a bool, so the post's number has to come from the list read next.
  ASSERT_TRUE(Await(client.CreatePost(qna, "질문", "본문", false)));
  std::optional<std::vector<PostList>> posts = Await(client.GetPostListByPage(qna, 1, 100));
  ASSERT_TRUE(posts);
  // Exactly one post, since the board was empty before; this also makes the [0] below valid.
  ASSERT_EQ(posts->size(), 1u);
  const std::int32_t postSeqNo = (*posts)[0].postSeqNo;
  EXPECT_EQ((*posts)[0].postTitleName, "질문");
  // CreatePost sends no user number, so the backend must have taken the author from the session.
  EXPECT_EQ((*posts)[0].registrationUserSeqNo, User().userSeqNo());
  EXPECT_TRUE((*posts)[0].registrationDate());

  ASSERT_TRUE(Await(client.CreatePostReply(qna, postSeqNo, "답변")));
  std::optional<PostDetail> detail = Await(client.GetPostDetail(qna, postSeqNo));
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->postDetailContent, "본문");
  // Counts the one reply written just above, and must fall back to 0 once that reply is deleted.
  EXPECT_EQ(detail->replyCount, 1);
  // The number of BoardType::QNABoard, sent back by the backend as part of the record.
  EXPECT_EQ(detail->boardSeqNo, 7);
  EXPECT_FALSE(detail->postNotification());
  // A page size of 1 is enough, as the post has a single reply.
  std::optional<std::vector<ReplyDetail>> replies = Await(client.GetPostReplyListByPage(qna, postSeqNo, 1, 1));
  ASSERT_TRUE(replies);
  ASSERT_EQ(replies->size(), 1u);
  const std::int32_t replySeqNo = (*replies)[0].replySeqNo;
  EXPECT_TRUE((*replies)[0].myReply());
  EXPECT_TRUE((*replies)[0].lastUpdateDate());

  EXPECT_TRUE(Await(client.UpdatePostReply(qna, postSeqNo, replySeqNo, "고친 답변")));
  EXPECT_TRUE(Await(client.SetReportPostReply(qna, postSeqNo, replySeqNo, true)));
  // Read again because the earlier copy does not follow changes made on the backend.
  replies = Await(client.GetPostReplyListByPage(qna, postSeqNo, 1, 1));
  ASSERT_TRUE(replies && replies->size() == 1u);
  EXPECT_EQ((*replies)[0].replyDetailContent, "고친 답변");
  EXPECT_TRUE((*replies)[0].replyReport());
  EXPECT_TRUE(Await(client.DeletePostReply(qna, postSeqNo, replySeqNo)));

  // A title left out keeps the post's.
  EXPECT_TRUE(Await(client.UpdatePost(qna, postSeqNo, std::nullopt, "고친 본문", true)));
  // The report is sent on its own after the update, and the read below expects both the new
  // content and the report.
  EXPECT_TRUE(Await(client.SetReportPost(qna, postSeqNo, true)));
  detail = Await(client.GetPostDetail(qna, postSeqNo));
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->postTitleName, "질문");
  EXPECT_EQ(detail->postDetailContent, "고친 본문");
  EXPECT_TRUE(detail->postNotification());
  EXPECT_TRUE(detail->postReport());
  // The only reply was deleted before this read, so the count went from 1 to 0.
  EXPECT_EQ(detail->replyCount, 0);
  EXPECT_TRUE(Await(client.DeletePost(qna, postSeqNo)));
  posts = Await(client.GetPostListByPage(qna, 1, 100));
  // With its last post gone the board still answers with a list, so the optional must be filled
  // and only the vector empty.
  ASSERT_TRUE(posts);
  EXPECT_TRUE(posts->empty());
  int transportErrors = 0;
  // Asking for a deleted post is a refusal: nothing is yielded and, as the next line checks,
  // onError is not called.
  EXPECT_FALSE(Await(client.GetPostDetail(qna, postSeqNo, [&] { ++transportErrors; })));
  EXPECT_EQ(transportErrors, 0);

  // The notice is written through the ordinary CreatePost and read back through the notice list,
  // which takes no board.
  ASSERT_TRUE(Await(client.CreatePost(BoardType::Notice, "점검 안내", "", true)));
  const std::optional<std::vector<NoticePost>> notices = Await(client.GetNoticePostListByPage(1, 10));
  ASSERT_TRUE(notices);
  ASSERT_EQ(notices->size(), 1u);
  EXPECT_EQ((*notices)[0].postTitleName, "점검 안내");
  // CreatePost has no field for a start date, so the notice has none and the accessor must yield
  // an absent date.
  EXPECT_FALSE((*notices)[0].postStartDate());
}

TEST_F(BoardOperationsTest, AThreadIsCreatedListedChangedAndDeletedOnTheDevBackend) {
  MiboNetworkManager& client = Client();
  constexpr BoardType room = BoardType::SercretRoomBoard;
  // The thread's number comes straight from the creation, so no list is needed to address it; the
  // list read below only confirms that both name the same thread.
  const std::optional<Thread> thread = Await(client.CreateThread(room, "주제"));
  ASSERT_TRUE(thread);
  std::optional<std::vector<ThreadList>> threads = Await(client.GetThreadList(room, 1, 4));
  ASSERT_TRUE(threads);
  ASSERT_EQ(threads->size(), 1u);
  EXPECT_EQ((*threads)[0].threadSeqNo, thread->threadSeqNo);
  EXPECT_EQ((*threads)[0].threadTitleName, "주제");

  EXPECT_TRUE(Await(client.UpdateThread(room, thread->threadSeqNo, "바뀐 주제")));
  EXPECT_TRUE(Await(client.SetReportThread(room, thread->threadSeqNo, true)));
  // Read after the new title and the report, so one record confirms both.
  const std::optional<ThreadDetail> detail = Await(client.GetThreadDetail(room, thread->threadSeqNo));
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->threadTitleName, "바뀐 주제");
  EXPECT_TRUE(detail->threadReport());
  // CreateThread sends only a board and a title, so this flag was set by the backend.
  EXPECT_TRUE(detail->anonymity());
  // This is the first time the test reads the thread's detail, and that read already counts
  // itself. Another GetThreadDetail placed before it would raise the number.
  EXPECT_EQ(detail->threadViewCount, 1);
  EXPECT_TRUE(detail->registrationDate());

  EXPECT_TRUE(Await(client.DeleteThread(room, thread->threadSeqNo)));
  EXPECT_FALSE(Await(client.GetThreadDetail(room, thread->threadSeqNo)));
  // A second deletion finds no thread and gives false, so deleting twice does not pass as success.
  EXPECT_FALSE(Await(client.DeleteThread(room, thread->threadSeqNo)));

  const std::optional<std::vector<Board>> boards = Await(client.GetBoardList());
  ASSERT_TRUE(boards);
  ASSERT_EQ(boards->size(), 8u);
  // Index 5 holds board 7, not 6, because 6 names no board; the position in the list must not be
  // taken for the number.
  EXPECT_EQ((*boards)[5].boardType(), BoardType::QNABoard);
  EXPECT_TRUE((*boards)[1].anonymity());
}

// Checks how a board's number maps to its type, including numbers that name no board: 6 lies in a
// gap, 10 lies past 9, and -1 is negative. These must give NonType instead of an enumerator
// without a name.
TEST(BoardRecordsTest, TheBoardNumberNotItsTypeCodeNamesTheBoard) {
  const std::pair<std::int32_t, BoardType> cases[] = {{7, BoardType::QNABoard},  {2, BoardType::SercretRoomBoard},
                                                      {9, BoardType::Pairquest}, {6, BoardType::NonType},
                                                      {10, BoardType::NonType},  {-1, BoardType::NonType}};
  for (const auto& [seqNo, type] : cases) {
    SCOPED_TRACE(seqNo);
    Board board;
    board.boardSeqNo = seqNo;
    // The same type code is set in every case while the expected type changes with the number, so
    // a boardType() that looked at the code would fail.
    board.boardTypeCode = "0009";
    EXPECT_EQ(board.boardType(), type);
  }
}

// Flags are strict: lower case, longer words, an empty text and null count as false just like N,
// so a malformed value never reads as set.
TEST(BoardRecordsTest, FlagsReadTrueOnlyForAnUpperCaseYAndDatesAreAbsentUnlessTheyParse) {
  const std::pair<OptionalText, bool> flags[] = {{"Y", true},  {"y", false}, {"YES", false},
                                                 {"N", false}, {"", false},  {std::nullopt, false}};
  for (const auto& [text, expected] : flags) {
    // value_or only gives the null case a label in the trace; the records below receive the
    // optional itself.
    SCOPED_TRACE(text.value_or("null"));
    ThreadReplyDetail reply;
    // Both flags of the reply get the same text, so the two accessors are held to one rule, and
    // the post's notification flag to the same one.
    reply.myReplyYn = text;
    reply.replyReportYn = text;
    EXPECT_EQ(reply.myReply(), expected);
    EXPECT_EQ(reply.replyReport(), expected);
    PostDetail post;
    post.postNotificationYn = text;
    EXPECT_EQ(post.postNotification(), expected);
  }
  ThreadList thread;
  // A fresh record has no date text, so the accessor must yield an absent date.
  EXPECT_FALSE(thread.registrationDate());
  // A word instead of a date; it must give no date rather than a default one.
  thread.registrationDatetime = "어제";
  EXPECT_FALSE(thread.registrationDate());
  thread.registrationDatetime = "2026-12-01T09:30:00";
  // The text 2026-12-01T09:30:00 has no zone and is read as local time with its hour and minute
  // unchanged: 9 and 30.
  EXPECT_EQ(thread.registrationDate(), (Engine::LocalDateTime{2026, 12, 1, 9, 30}));
}

}  // namespace
}  // namespace Plimora::Network
