/*
 * Runs the post-it store against the test backend with relatives signed up as other users, and
 * checks both the stored lists and the requests that went out. Because the store changes only
 * through replies, tests wait with Quiet() before they look at it. Recorded requests are cleared
 * between steps so that each count belongs to one action.
 */
#include "plimora/social/SpaceMemoManager.h"

#include <gtest/gtest.h>

#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/social/PostItFamilyTesting.h"

namespace Plimora {
namespace {

class SpaceMemoManagerTest : public Testing::PostItFamily<Network::NetworkManagerSocialTest> {
 protected:
  void SetUp() override {
    PostItFamily::SetUp();
    mom = SignUp("엄마");
  }
  SpaceMemoManager& Store() { return *SpaceMemoManager::Instance(); }
  // Both lists as the server has them now.
  void Refresh() {
    // Posts made through the backend helpers are unknown to the store until it asks for them, and
    // OnMemoRead and OnMemoClicked ignore a seq no that is not in the received list.
    Store().UpdateMemoList();
    ASSERT_TRUE(Quiet());
    backend.ClearRecorded();
  }

  Relative mom;
};

TEST_F(SpaceMemoManagerTest, OneRequestSendsThePostItToEveryReceiverAndAFailureRefreshesBothLists) {
  int sent = 0, failed = 0;
  // The counters watch the text events only; the glimmet actions are left empty.
  Store().InitEvent([&] { ++sent; }, {}, [&] { ++failed; }, {});
  const Relative dad = SignUp("아빠"), sibling = SignUp("동생");
  backend.ClearRecorded();
  MemoData memo;
  memo.info.memoTextContent = "저녁 같이 먹어요";
  // Set to show that placement does not travel: the form expected below has only the receivers and
  // the text.
  memo.memoLocationX = "1.005";
  Store().SendMemo({mom.Data(), dad.Data(), sibling.Data()}, memo);
  ASSERT_TRUE(Quiet());
  ExpectOneForm("Communication/CreateMemoV2",
                {{"userSeqNo", "[\"" + mom.seqNo + "\",\"" + dad.seqNo + "\",\"" + sibling.seqNo + "\"]"},
                 {"memoTextContent", "저녁 같이 먹어요"}});
  for (const Relative& receiver : {mom, dad, sibling}) {
    SCOPED_TRACE(receiver.nickname);
    ASSERT_EQ(ReceivedBy(receiver).size(), 1u);
    EXPECT_EQ(ReceivedBy(receiver)[0].value("memoTextContent", ""), "저녁 같이 먹어요");
  }
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(failed, 0);

  // The backend refuses a post-it without receivers.
  backend.ClearRecorded();
  Store().SendMemo({}, memo);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(failed, 1);
  // A failed send asks for both lists, one request each, before the failure listeners run.
  EXPECT_EQ(Sent("Communication/GetReceiveMemoList"), 1u);
  EXPECT_EQ(Sent("Communication/GetSendMemoList"), 1u);
  // One request to three receivers made three sent entries. They reach the store only now, through
  // the refresh after the failure, since a successful send asks for no list.
  ASSERT_EQ(Store().SentMemoList().size(), 3u);

  Store().ClearEvent();
  Store().SendMemo({mom.Data()}, memo);
  ASSERT_TRUE(Quiet());
  // This send succeeds too, so the count would be 2 if ClearEvent had left the listener.
  EXPECT_EQ(sent, 1) << "cleared listeners hear nothing";
}

TEST_F(SpaceMemoManagerTest, OnlyAnUnreadReceivedPostItIsMarkedReadAndThenTheListsAreAskedAgain) {
  const std::string unread = PostItFrom(mom, "숙제 했니?");
  const std::string read = ReadPostItFrom(mom, "밥 먹어");
  const std::string mine = PostItTo(mom, "알았어요");
  // The receiver reads this one, so the sent list holds both a read and an unread entry for the
  // cases below.
  MarkRead(mom.token, mine, UserSeqNo(), mom.seqNo);
  const std::string mineUnread = PostItTo(mom, "늦어요");
  Refresh();
  EXPECT_TRUE(Store().HasUnReadMemo());

  struct Case {
    const char* name;
    std::string seqNo;
    bool marks;
  };
  // The unread post comes last: the cases before it send nothing and so leave the store as it was.
  for (const Case& c : {Case{"sent by me", mine, false}, Case{"sent by me, unread by them", mineUnread, false},
                        Case{"already read", read, false},
                        Case{"unknown", "999", false}, Case{"unread", unread, true}}) {
    SCOPED_TRACE(c.name);
    Store().OnMemoRead(c.seqNo, Client().UserSeqNo(), mom.seqNo);
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(Sent("Communication/UpdateMemoReadYN"), c.marks ? 1u : 0u);
    // OnMemoRead asks for both lists after the confirmation, so one request for the sent list
    // shows that the refresh took place.
    EXPECT_EQ(Sent("Communication/GetSendMemoList"), c.marks ? 1u : 0u) << "refreshed once confirmed";
    backend.ClearRecorded();
  }
  EXPECT_TRUE(Store().IsMemoRead(unread));
  EXPECT_FALSE(Store().HasUnReadMemo());
}

TEST_F(SpaceMemoManagerTest, AClickOnAnUnreadPostItRefreshesTheReceivedListBeforeItsActionAndAReadOneDoesNothing) {
  const std::string unread = PostItFrom(mom, "숙제 했니?");
  Refresh();
  int clicked = 0;
  Store().OnMemoClicked(unread, Client().UserSeqNo(), mom.seqNo, [&] {
    ++clicked;
    // Checked inside the action because the order matters: the new received list must be stored
    // before the action runs.
    EXPECT_EQ(Store().GetMemoReadYN(unread), "Y") << "the action sees the new list";
  });
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(clicked, 1);
  // Unlike OnMemoRead, a click refreshes the received list alone.
  EXPECT_EQ(Sent("Communication/GetSendMemoList"), 0u);

  backend.ClearRecorded();
  // The flag is "Y" by now, so no report is sent and the action is dropped, not run at once.
  Store().OnMemoClicked(unread, Client().UserSeqNo(), mom.seqNo, [&] { ++clicked; });
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(Sent("Communication/UpdateMemoReadYN"), 0u);
}

TEST_F(SpaceMemoManagerTest, TheQueriesAnswerForPostItsNeitherListHolds) {
  EXPECT_FALSE(Store().HasUnReadMemo());
  EXPECT_EQ(Store().GetMemoReadYN("5"), "");
  // An unknown post counts as read, so it never shows as something left to open.
  EXPECT_TRUE(Store().IsMemoRead("5"));
  EXPECT_FALSE(Store().IsSentMemo("5"));
  EXPECT_FALSE(Store().IsReceivedMemo("5"));

  Network::GetSendMemoListResult twice;
  // The last field is the read flag. The two entries differ only there, which shows which one was
  // kept.
  twice.sendMemo = {{"5", "", "", "", "", "", "", "", "", "Y"}, {"5", "", "", "", "", "", "", "", "", "N"}};
  Store().OnGetSendMemoList(twice);
  ASSERT_EQ(Store().SentMemoList().size(), 1u) << "a repeated seq no keeps its first entry";
  EXPECT_EQ(Store().GetMemoReadYN("5"), "Y");
  EXPECT_TRUE(Store().IsSentMemo("5"));
  // True because the post is absent from the received list; the sent entry's "Y" plays no part.
  EXPECT_TRUE(Store().IsMemoRead("5")) << "not received";
}

TEST_F(SpaceMemoManagerTest, RemovingAPostItDeletesItAndARefusalKeepsItListedAndIsReported) {
  const std::string seqNo = PostItFrom(mom, "숙제 했니?");
  Refresh();
  Network::GetMemoInfomationResult info;
  info.memo.memoSeqNo = seqNo;
  info.memo.memoReceiveUserSeqNo = Client().UserSeqNo();

  // A form that names another sender names no post-it of this user's: the server refuses it.
  info.memo.memoSendUserSeqNo = SignUp("이웃").seqNo;
  // Signing up the extra user also made requests, so the record is cleared after it.
  backend.ClearRecorded();
  int refused = 0;
  Store().RemoveMemo(info, [&] { ++refused; });
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(Sent("Communication/GetReceiveMemoList"), 1u) << "the list shows what the server keeps";
  EXPECT_EQ(Store().ReceivedMemoList().size(), 1u);

  info.memo.memoSendUserSeqNo = mom.seqNo;
  Store().RemoveMemo(info, [&] { ++refused; });
  ASSERT_TRUE(Quiet());
  // Still 1 from the refusal: a successful deletion refreshes the lists without calling onFailed.
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(MyReceived().empty());
  EXPECT_TRUE(Store().ReceivedMemoList().empty());
  // Deletion by the receiver takes the post out of the receiver's list only.
  EXPECT_EQ(ListOf(mom.token, mom.seqNo, false).size(), 1u) << "its sender keeps it";
}

}  // namespace
}  // namespace Plimora
