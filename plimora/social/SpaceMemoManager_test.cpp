#include "plimora/social/SpaceMemoManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/social/MemoServerTesting.h"

namespace Plimora {
namespace {

class SpaceMemoManagerTest : public Network::NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    server = std::make_unique<Testing::MemoServer>(backend, Client().UserSeqNo(), "나");
  }
  SpaceMemoManager& Store() { return *SpaceMemoManager::Instance(); }
  // Both lists as the server has them now.
  void Refresh() {
    Store().UpdateMemoList();
    ASSERT_TRUE(Quiet());
    backend.ClearRecorded();
  }
  static MemberData Member(const char* seqNo) { return MemberData(seqNo, {}, std::string("m") + seqNo, {}); }

  std::unique_ptr<Testing::MemoServer> server;
};

TEST_F(SpaceMemoManagerTest, OneRequestSendsThePostItToEveryReceiverAndAFailureRefreshesBothLists) {
  int sent = 0, failed = 0;
  Store().InitEvent([&] { ++sent; }, {}, [&] { ++failed; }, {});
  MemoData memo;
  memo.info.memoTextContent = "저녁 같이 먹어요";
  memo.memoLocationX = "1.005";
  Store().SendMemo({Member("11"), Member("12"), Member("13")}, memo);
  ASSERT_TRUE(Quiet());
  ExpectOneForm("Communication/CreateMemoV2", {{"userSeqNo", R"(["11","12","13"])"},
                                              {"memoTextContent", "저녁 같이 먹어요"}});
  EXPECT_EQ(server->Memos().size(), 3u);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(failed, 0);

  backend.ClearRecorded();
  Store().SendMemo({}, memo);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Sent("Communication/GetReceiveMemoList"), 1u);
  EXPECT_EQ(Sent("Communication/GetSendMemoList"), 1u);
  ASSERT_EQ(Store().SentMemoList().size(), 3u);

  Store().ClearEvent();
  Store().SendMemo({Member("11")}, memo);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(sent, 1) << "cleared listeners hear nothing";
}

TEST_F(SpaceMemoManagerTest, OnlyAnUnreadReceivedPostItIsMarkedReadAndThenTheListsAreAskedAgain) {
  const std::string unread = server->Receive("21", "엄마", "숙제 했니?");
  const std::string read = server->Receive("21", "엄마", "밥 먹어", "Y");
  const std::string mine = server->Sent("21", "알았어요", "Y");
  const std::string mineUnread = server->Sent("21", "늦어요", "N");
  Refresh();
  EXPECT_TRUE(Store().HasUnReadMemo());

  struct Case {
    const char* name;
    std::string seqNo;
    bool marks;
  };
  for (const Case& c : {Case{"sent by me", mine, false}, Case{"sent by me, unread by them", mineUnread, false},
                        Case{"already read", read, false},
                        Case{"unknown", "999", false}, Case{"unread", unread, true}}) {
    SCOPED_TRACE(c.name);
    Store().OnMemoRead(c.seqNo, Client().UserSeqNo(), "21");
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(Sent("Communication/UpdateMemoReadYN"), c.marks ? 1u : 0u);
    EXPECT_EQ(Sent("Communication/GetSendMemoList"), c.marks ? 1u : 0u) << "refreshed once confirmed";
    backend.ClearRecorded();
  }
  EXPECT_TRUE(Store().IsMemoRead(unread));
  EXPECT_FALSE(Store().HasUnReadMemo());
}

TEST_F(SpaceMemoManagerTest, AClickOnAnUnreadPostItRefreshesTheReceivedListBeforeItsActionAndAReadOneDoesNothing) {
  const std::string unread = server->Receive("21", "엄마", "숙제 했니?");
  Refresh();
  int clicked = 0;
  Store().OnMemoClicked(unread, Client().UserSeqNo(), "21", [&] {
    ++clicked;
    EXPECT_EQ(Store().GetMemoReadYN(unread), "Y") << "the action sees the new list";
  });
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(Sent("Communication/GetSendMemoList"), 0u);

  backend.ClearRecorded();
  Store().OnMemoClicked(unread, Client().UserSeqNo(), "21", [&] { ++clicked; });
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(Sent("Communication/UpdateMemoReadYN"), 0u);
}

TEST_F(SpaceMemoManagerTest, TheQueriesAnswerForPostItsNeitherListHolds) {
  EXPECT_FALSE(Store().HasUnReadMemo());
  EXPECT_EQ(Store().GetMemoReadYN("5"), "");
  EXPECT_TRUE(Store().IsMemoRead("5"));
  EXPECT_FALSE(Store().IsSentMemo("5"));
  EXPECT_FALSE(Store().IsReceivedMemo("5"));

  Network::GetSendMemoListResult twice;
  twice.sendMemo = {{"5", "", "", "", "", "", "", "", "", "Y"}, {"5", "", "", "", "", "", "", "", "", "N"}};
  Store().OnGetSendMemoList(twice);
  ASSERT_EQ(Store().SentMemoList().size(), 1u) << "a repeated seq no keeps its first entry";
  EXPECT_EQ(Store().GetMemoReadYN("5"), "Y");
  EXPECT_TRUE(Store().IsSentMemo("5"));
  EXPECT_TRUE(Store().IsMemoRead("5")) << "not received";
}

TEST_F(SpaceMemoManagerTest, RemovingAPostItDeletesItAndARefusalKeepsItListedAndIsReported) {
  const std::string seqNo = server->Receive("21", "엄마", "숙제 했니?");
  Refresh();
  Network::GetMemoInfomationResult info;
  info.memo.memoSeqNo = seqNo;
  info.memo.memoReceiveUserSeqNo = Client().UserSeqNo();
  info.memo.memoSendUserSeqNo = "21";

  backend.Script("Communication/DeleteMemo", Dev::Reply::HttpError(403, 10100, "not yours"));
  int refused = 0;
  Store().RemoveMemo(info, [&] { ++refused; });
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(Sent("Communication/GetReceiveMemoList"), 1u) << "the list shows what the server keeps";
  EXPECT_EQ(Store().ReceivedMemoList().size(), 1u);

  backend.ClearScripts();
  Store().RemoveMemo(info, [&] { ++refused; });
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(server->Memos().empty());
  EXPECT_TRUE(Store().ReceivedMemoList().empty());
}

}  // namespace
}  // namespace Plimora
