/*
 * Sends memos through the process-wide store to the test backend and checks the recorded requests,
 * the events raised and the lists loaded afterwards. The fixture counts success and failure
 * events; Send waits for the first of them, and Reload fetches both lists so that later checks see
 * the server's state. Since memos stay on the backend within a test, the expected list sizes build
 * up from one send to the next.
 */
#include "plimora/campus/WorkMemoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plimora/backend/NetworkManagerTesting.h"

namespace Plimora::Network {
namespace {

constexpr const char* kCreatePath = "Communication/CreateWorkMemo";
constexpr const char* kReadPath = "Communication/UpdateWorkMemoReadYN";

MemberData Receiver(const std::string& userSeqNo) {
  MemberData member;
  member.userSeqNo = userSeqNo;
  return member;
}

// The dev backend's users 1001 (signed in) and 1002; 2001 is a colleague without an account.
class WorkMemoManagerTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    SignInAndSettle();
    // Registered after sign-in has settled, with the two emoji actions left empty because only
    // text memos are sent here.
    store().InitEvent([this] { ++sent; }, {}, [this] { ++failed; }, {});
  }
  // The store's handlers point at this fixture, so they are removed before it goes away; otherwise
  // a later send could call into a destroyed object.
  void TearDown() override {
    store().ClearEvent();
    NetworkManagerTest::TearDown();
  }
  WorkMemoManager& store() { return *WorkMemoManager::Instance(); }
  // Both counters must be zero on entry, or the wait ends at once on an old event. With no
  // receiver the event is raised inside SendMemo itself. Settling afterwards lets the reload of
  // the sent list, which follows a failure, finish as well.
  void Send(std::vector<MemberData> to, const std::string& text) {
    MemoData memo;
    memo.info.memoTextContent = text;
    store().SendMemo(to, memo);
    ASSERT_TRUE(TickUntil([&] { return sent + failed > 0; }));
    SettleRequests();
  }
  void Reload() {
    bool done = false;
    // Only the received list reports its arrival through a callback; the sent list has none, so
    // settling the requests at the end covers it.
    store().UpdateReceiveMemoList([&done] { done = true; });
    store().UpdateSendMemoList();
    ASSERT_TRUE(TickUntil([&] { return done; }));
    SettleRequests();
  }

  int sent = 0, failed = 0;
};

TEST_F(WorkMemoManagerTest, AMemoGoesToEveryReceiverAndFailsWhenAnyOfThemFails) {
  struct Case {
    const char* name;
    std::vector<std::string> to;
    int sends;
    bool ok;
  };
  // The second row shows that one failing receiver does not hold back the other: two requests
  // still go out, but the outcome is a single failure.
  const Case cases[] = {
      {"two receivers", {"1002", "1001"}, 2, true},
      {"one of two unknown", {"1002", "2001"}, 2, false},
      {"nobody", {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent = failed = 0;
    backend.ClearRecorded();
    std::vector<MemberData> to;
    for (const std::string& user : c.to) to.push_back(Receiver(user));
    Send(to, c.name);
    const auto posts = backend.Requests(kCreatePath);
    ASSERT_EQ(posts.size(), static_cast<std::size_t>(c.sends));
    // The sends go out together and may arrive in any order.
    std::vector<std::string> receivers;
    for (const auto& post : posts) {
      receivers.push_back(post.Field("userSeqNo").value_or(""));
      EXPECT_EQ(post.Field("workMemoTextContent"), c.name);
    }
    std::vector<std::string> expected = c.to;
    std::sort(receivers.begin(), receivers.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(receivers, expected);
    EXPECT_EQ(sent, c.ok ? 1 : 0);
    EXPECT_EQ(failed, c.ok ? 0 : 1);
    // The success path never asks for the sent list, while a failure asks exactly once, even when
    // nobody was chosen.
    EXPECT_EQ(backend.Requests("Communication/GetSendWorkMemoList").size(), c.ok ? 0u : 1u)
        << "a failure reloads the sent list";
  }
  Reload();
  // Newest first: the one that reached 1002 while 2001 failed, then the two of the first send.
  ASSERT_EQ(store().SentMemoList().size(), 3u);
  EXPECT_EQ(store().SentMemoList()[0].workMemoTextContent, "one of two unknown");
  ASSERT_EQ(store().ReceivedMemoList().size(), 1u) << "the one the user sent to itself";
}

TEST_F(WorkMemoManagerTest, OnlyAnUnreadReceivedMemoIsMarkedReadAndTheNextLoadShowsIt) {
  Send({Receiver("1001"), Receiver("1002")}, "hi");
  Reload();
  ASSERT_EQ(store().ReceivedMemoList().size(), 1u);
  const WorkMemoInfo received = store().ReceivedMemoList()[0];
  // The test does not rely on the order of the two sent memos and picks the one addressed to 1002,
  // which the signed-in user did not receive.
  const WorkMemoInfo sentOnly = store().SentMemoList()[0].workMemoReceiveUserSeqNo == "1002"
                                    ? store().SentMemoList()[0]
                                    : store().SentMemoList()[1];
  EXPECT_FALSE(store().IsMemoRead(received.workMemoSeqNo));
  EXPECT_TRUE(store().IsMemoRead(sentOnly.workMemoSeqNo)) << "not a received memo";
  EXPECT_TRUE(store().IsReceivedMemo(received.workMemoSeqNo));
  EXPECT_TRUE(store().IsSentMemo(sentOnly.workMemoSeqNo));
  EXPECT_FALSE(store().IsReceivedMemo(sentOnly.workMemoSeqNo));
  EXPECT_EQ(store().GetMemoReadYN(sentOnly.workMemoSeqNo), "N");
  EXPECT_EQ(store().GetMemoReadYN("999"), "");

  backend.ClearRecorded();
  // The sent memo is tried first and must cause no request, so the single mark recorded below can
  // only belong to the received one.
  store().OnMemoRead(sentOnly.workMemoSeqNo, "1002", "1001");
  store().OnMemoRead(received.workMemoSeqNo, "1001", "1001");
  SettleRequests();
  const auto marks = backend.Requests(kReadPath);
  ASSERT_EQ(marks.size(), 1u) << "only the received one";
  EXPECT_EQ(marks[0].Field("workMemoSeqNo"), received.workMemoSeqNo);
  EXPECT_FALSE(store().IsMemoRead(received.workMemoSeqNo)) << "the local flag waits for the next load";
  Reload();
  EXPECT_TRUE(store().IsMemoRead(received.workMemoSeqNo));
  backend.ClearRecorded();
  // After the reload the stored flag is no longer N, so the same call that sent a request before
  // now sends none.
  store().OnMemoRead(received.workMemoSeqNo, "1001", "1001");
  SettleRequests();
  EXPECT_TRUE(backend.Requests(kReadPath).empty()) << "already read";
}

}  // namespace
}  // namespace Plimora::Network
