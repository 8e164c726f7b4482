/*
 * Tests the app-start operations of the client as a signed-in user. One large case table checks
 * for each operation the path, the form sent and the typed reply; the smaller tests after it look
 * at single rules: when the session's push flag changes, what missing popups give, which code a
 * notice kind sends, and that a refusal is logged but not reported through the callback. The
 * backend is scripted by path before a call is awaited, and the session is shared by the calls
 * within a test, so earlier calls can affect later ones.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManagerTesting.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;
using Json = nlohmann::ordered_json;

class LobbyOperationsTest : public MiboNetworkManagerTest {
 protected:
  // The base is set up first, then the user signs in. The session is needed by GetNewPushYn, which
  // sends the user number 1001, and by SessionPushFlag.
  void SetUp() override {
    MiboNetworkManagerTest::SetUp();
    SignIn();
  }
  // Reads the flag stored in the session, not the one in a reply. It dereferences signInInfo(), so
  // it may be used only while signed in.
  OptionalText SessionPushFlag() { return User().signInInfo()->pushNoticeInfo.newPushYn; }
};

// Makes a board with the fields a reply carries. The post count is set apart from the list, so the
// caller must keep them in step, as with 1 post and a list of one.
Json Board(int seqNo, int posts, Json postList = Json::array()) {
  return {{"boardSeqNo", seqNo}, {"boardName", "board"}, {"boardTypeCode", ""}, {"anonymityYn", "N"},
          {"totalPostCount", posts}, {"postList", std::move(postList)}};
}

TEST_F(LobbyOperationsTest, EveryOperationPostsItsFieldsAndReadsItsReply) {
  const Json lobby = {{"userInfo", {{"userTutorialCompleteYn", "Y"}, {"userStartSpaceCode", "9502"}}},
                      {"townInfo", {{"todayVisitCount", 4}, {"totalVisitCount", 50}}},
                      {"pushNoticeInfo", {{"newPushYn", "Y"}}}};
  // The end date is null while the start date is set, to show that the one reads as absent and the
  // other keeps its text unchanged.
  const Json post = {{"postNo", 1}, {"postSeqNo", 77}, {"postTitleName", "행사"}, {"postNotificationYn", "Y"},
                     {"postReportYn", "N"}, {"postStartDatetime", "2024-05-01T00:00:00"}, {"postEndDatetime", nullptr},
                     {"postSortNo", 2}};
  // The inner result key is part of the data: Envelope adds its own result around it, and the
  // client has to unwrap both.
  const Json popups = {{"result", {{"newsInfo", Board(1, 0)}, {"guidInfo", Board(2, 0)},
                                   {"eventInfo", Board(6, 1, Json::array({post}))}}}};
  const Json statuses = {{"contentStatus", Json::array({{{"contentStatusSeqNo", 1}, {"contentActivationYn", "Y"}},
                                                        {{"contentStatusSeqNo", 2}, {"contentActivationYn", ""}}})}};
  const Json codes = {{"groupCode", 60}, {"groupCodeName", "AI"}, {"totalItemCount", 1},
                      {"codeList", Json::array({{{"fullCode", 6001}, {"code", 1}, {"codeName", "인사"}}})}};
  // 21 messages at 20 a page make 2 pages, and page 2 holds the one that is left (21 - 20), hence
  // a single entry. The message content is JSON written as text inside the JSON.
  const Json pushes = {{"userSeqNo", 1001}, {"totalItemCount", 21}, {"totalPageCount", 2},
                       {"pushNotiList", Json::array({{{"pushMessageSeqNo", 3}, {"pushMessageTypeCode", "0904"},
                                                      {"pushMessageContent", R"({"body":"친구 요청"})"},
                                                      {"pushMessageReadYn", "N"}}})}};
  // The lambdas capture by reference, which holds because RunOperations uses them while this
  // test's locals are alive. A failed ASSERT inside one leaves just that lambda, not the test.
  const std::vector<OperationCase> cases = {
      {"Account/GetLobbyInfo", Reply::Envelope(200, "ok", lobby), true, {},
       [&] {
         std::optional<ResGetLobbyInfo> info = Await(Client().GetLobbyInfo());
         ASSERT_TRUE(info);
         EXPECT_EQ(info->userInfo.userStartSpaceCode, "9502");
         EXPECT_EQ(info->townInfo.totalVisitCount, 50);
         EXPECT_EQ(info->pushNoticeInfo.newPushYn, "Y");
       }},
      {"Account/GetNewPushYn", Reply::Envelope(200, "ok", {{"newPushYn", "Y"}}), true, {{"userSeqNo", "1001"}},
       [&] {
         // Compared with true on purpose: EXPECT_TRUE on an optional asks only whether it holds a
         // value, so a returned false would pass.
         EXPECT_EQ(Await(Client().GetNewPushYn()), true);
         // The call must also have updated the session, beyond returning the flag.
         EXPECT_EQ(SessionPushFlag(), "Y");
       }},
      {"Board/GetNoticePostListForAppStart",
       Reply::Envelope(200, "ok", {{"boardSeqNo", 8}, {"list", Json::array({{{"postSeqNo", 5}, {"postTitleName", "공지"},
                                                                             {"postImage1FilePath", "n/1.png"}}})}}),
       true, {},
       [&] {
         std::optional<std::vector<NoticePost>> notices = Await(Client().GetNoticePostListForAppStart());
         ASSERT_TRUE(notices);
         ASSERT_EQ(notices->size(), 1u);
         EXPECT_EQ((*notices)[0].postTitleName, "공지");
         EXPECT_EQ((*notices)[0].postImage1FilePath, "n/1.png");
       }},
      {"Board/GetPopupPostListForAppStart", Reply::Envelope(200, "ok", popups), true, {{"popupTypeCode", "6101"}},
       [&] {
         auto boards = Await(Client().GetPopupPostListForAppStart(PopupPostTypeCodes::All));
         ASSERT_TRUE(boards);
         EXPECT_EQ(boards->newsInfo.totalPostCount, 0);
         ASSERT_EQ(boards->eventInfo.postList.size(), 1u);
         const ResGetPopupPostListForAppStart::Post& p = boards->eventInfo.postList[0];
         EXPECT_EQ(p.postSeqNo, 77);
         // These two flags are Y and N in the data, so a conversion that gave the same answer for
         // both would fail one of the lines.
         EXPECT_TRUE(PlimoraDataBaseExtension::ToBool(p.postNotificationYn));
         EXPECT_FALSE(PlimoraDataBaseExtension::ToBool(p.postReportYn));
         EXPECT_EQ(p.postStartDatetime, "2024-05-01T00:00:00");
         EXPECT_FALSE(p.postEndDatetime);
         EXPECT_EQ(p.postSortNo, 2);
       }},
      {"Common/GetContentStatus", Reply::Envelope(200, "ok", statuses), true, {},
       [&] {
         std::optional<ContentStatusList> list = Await(Client().GetContentStatus());
         ASSERT_TRUE(list);
         ASSERT_TRUE(list->GetContentStatus(1));
         // Entries are found by their number, not by position in the list. Number 1 has the flag
         // Y.
         EXPECT_TRUE(list->GetContentStatus(1)->contentActivation());
       }},
      {"Common/GetCodeList", Reply::Envelope(200, "ok", codes), true, {{"groupCode", "60"}},
       [&] {
         std::optional<CodeList> list = Await(Client().GetCodeList(GetCodeList::AINPCCategoryCode));
         ASSERT_TRUE(list);
         ASSERT_EQ(list->codeList.size(), 1u);
         EXPECT_EQ(list->codeList[0].codeName, "인사");
       }},
      {"Communication/GetPushNotiListByPage", Reply::Envelope(200, "ok", pushes), true,
       {{"pageNo", "2"}, {"itemCountPage", "20"}},
       [&] {
         std::optional<PushNotification> page = Await(Client().GetPushNotiListByPage(2, 20));
         ASSERT_TRUE(page);
         EXPECT_EQ(page->totalPageCount, 2);
         ASSERT_EQ(page->pushNotiList.size(), 1u);
         // The text code 0904 must turn into this enum member.
         EXPECT_EQ(page->pushNotiList[0].pushMessageType(), PushMessageType::InviteFriend);
         EXPECT_FALSE(page->pushNotiList[0].pushMessageReadBool());
         const OptionalText& content = page->pushNotiList[0].pushMessageContent;
         // The second parse: the content read from the reply is still text, and its body is
         // reached only by parsing it as a PushMessage.
         Engine::Result<PushMessage> shown = Engine::Json::FromJson<PushMessage>(content.value_or(""));
         ASSERT_TRUE(shown);
         EXPECT_EQ(shown->body, "친구 요청");
       }},
      {"Communication/UpdatePushNotiReadYN", Reply::Envelope(200, "ok"), true,
       {{"pushMessageSeqNo", "[3,7]"}, {"readYn", "Y"}},
       [&] { EXPECT_TRUE(Await(Client().UpdatePushNotiReadYN({3, 7}, true))); }},
      {"Communication/UpdatePushNotiReadYN", Reply::Envelope(10300, "no"), true,
       {{"pushMessageSeqNo", "[]"}, {"readYn", "N"}},
       [&] { EXPECT_FALSE(Await(Client().UpdatePushNotiReadYN({}, false))); }},
  };
  // UpdatePushNotiReadYN is listed twice, accepted and refused. The refused case also shows that
  // an empty list of numbers is sent as [] and false as N.
  RunOperations(cases);
}

// The cases run in order on one session. The third leaves an empty flag, and the two failures
// after it expect that same empty text because they must not touch it; moved behind the first
// case, they would have to expect Y.
TEST_F(LobbyOperationsTest, TheNewPushFlagIsKeptAsSentAndOnlyWhenTheServerAnswers) {
  struct Case {
    Reply reply;
    // Null stands for no usable answer and is kept apart from false, which the server can give
    // with N or an empty flag.
    std::optional<bool> result;
    OptionalText flag;
  };
  const Case cases[] = {{Reply::Envelope(200, "ok", {{"newPushYn", "Y"}}), true, "Y"},
                        {Reply::Envelope(200, "ok", {{"newPushYn", "N"}}), false, "N"},
                        {Reply::Envelope(200, "ok", {{"newPushYn", ""}}), false, ""},
                        {Reply::Envelope(401, "expired"), std::nullopt, ""},
                        {Reply::HttpError(500, 500, "down"), std::nullopt, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.body);
    backend.Script("Account/GetNewPushYn", c.reply);
    // Both the returned value and the stored text are checked, as an N and an empty flag give the
    // same false but are stored differently.
    EXPECT_EQ(Await(Client().GetNewPushYn()), c.result);
    EXPECT_EQ(SessionPushFlag(), c.flag);
  }
}

// The outer result is there but empty, so the call itself succeeds. What the caller gets must
// still be an empty optional, or a missing reply would look like boards without posts.
TEST_F(LobbyOperationsTest, PopupsWithoutTheirInnerResultAreNothingNotAnEmptyBoard) {
  backend.Script("Board/GetPopupPostListForAppStart", Reply::Envelope(200, "ok", Json::object()));
  EXPECT_FALSE(Await(Client().GetPopupPostListForAppStart(PopupPostTypeCodes::Events)));
  // The request did go out, with Events as 6104; the empty outcome comes from the reply.
  EXPECT_EQ(backend.LastRequest("Board/GetPopupPostListForAppStart")->Field("popupTypeCode"), "6104");
}

// The notice kinds go out as their codes; their member names key the stored close dates.
TEST_F(LobbyOperationsTest, EachNoticeKindSendsItsCodeAndNamesItsStoredCloseDate) {
  struct Case {
    PopupPostTypeCodes code;
    const char* sent;
    const char* closeDateKey;
  };
  const Case cases[] = {{PopupPostTypeCodes::All, "6101", "All_NoticeCloseDate"},
                        {PopupPostTypeCodes::News, "6102", "News_NoticeCloseDate"},
                        {PopupPostTypeCodes::Guids, "6103", "Guids_NoticeCloseDate"},
                        {PopupPostTypeCodes::Events, "6104", "Events_NoticeCloseDate"}};
  // An empty reply is enough, since this test ignores what is returned and looks at the request.
  backend.Script("Board/GetPopupPostListForAppStart", Reply::Envelope(200, "ok", Json::object()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    Await(Client().GetPopupPostListForAppStart(c.code));
    EXPECT_EQ(backend.LastRequest("Board/GetPopupPostListForAppStart")->Field("popupTypeCode"), c.sent);
    // The key is made from the enum member's name, so renaming Guids, for example, would change
    // Guids_NoticeCloseDate and dates already stored under it would not be found.
    EXPECT_EQ(std::string(MemberName(c.code)) + "_NoticeCloseDate", c.closeDateKey);
  }
}

// A refusal with code 10108 must leave three traces: an empty optional, an error in the log with
// code and message, and no callback.
TEST_F(LobbyOperationsTest, ARefusedListIsLoggedAndNothingReachesTheCaller) {
  backend.Script("Communication/GetPushNotiListByPage", Reply::Envelope(10108, "토큰이 만료되었습니다."));
  // Must exist before the call, so that the error logged during it is captured.
  Engine::LogCapture log;
  int calledBack = 0;
  // The callback takes the exception pointer that this operation's error type asks for and only
  // counts, so the zero below proves it was not run.
  EXPECT_FALSE(Await(Client().GetPushNotiListByPage(1, 20, [&](std::exception_ptr) { ++calledBack; })));
  EXPECT_TRUE(log.Contains(LogType::Error, "[10108] : 토큰이 만료되었습니다."));
  EXPECT_EQ(calledBack, 0);
}

}  // namespace
}  // namespace Plimora::Network
