/*
 * Checks that list requests fill the stores of letters, post-its and work memos in the right order
 * and leave them alone on failure. A table of Store rows describes each list, and the first three
 * tests run the same steps over every row through Load, which scripts a reply, sends the request
 * and records who was told. The last test uses no scripted replies: it creates, reloads, marks and
 * deletes memos on the dev backend. The stores are singletons and the letter receivers are static,
 * so the fixture connects the receivers before each test and clears them after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/social/FriendMemoManager.h"
#include "plimora/social/SpaceMemoManager.h"

namespace Plimora::Network {
namespace {

using Json = nlohmann::ordered_json;

// One store as the tests see it: its request, the reply's list, and what the store holds.
struct Store {
  // Put into SCOPED_TRACE, so a failing check inside the loops tells which list it belongs to.
  const char* name;
  const char* path;
  // Name of the array inside the reply. Post-its and work memos both use "receiveMemo", so only
  // the path and seqKey tell their replies apart.
  const char* listKey;
  const char* seqKey;
  // Runs the caller's action once the list is stored; the letter lists take none.
  bool callsBack;
  // True for the sent letters alone: a reply of 7, 5, 7 is held as 7, 5, 7 there and as 7, 5 in
  // the other lists.
  bool keepsRepeats;
  // Rows with callsBack false ignore the Action, because their requests take none.
  std::function<void(NetworkManager&, NetworkManager::Action)> request;
  // Returns the handle that removeUpdated needs to take the same handler off again.
  std::function<Engine::EventHandle(std::function<void()>)> onUpdated;
  std::function<void(Engine::EventHandle)> removeUpdated;
  // Copies the held numbers in the store's own order, so the tests can check order as well as
  // content.
  std::function<std::vector<std::string>()> heldSeqNos;
};

// The lambdas fetch their store through Instance() when they run, so building the table touches no
// store. The sent post-its and sent work memos have no row; the dev-backend test covers them.
std::vector<Store> Stores() {
  return {
      {"letters", "Communication/GetReceiveMessageList", "receiveMessage", "messageSeqNo", false, false,
       [](NetworkManager& c, NetworkManager::Action) { c.GetReceiveMessageList(); },
       [](std::function<void()> f) { return FriendMemoManager::Instance()->OnMemoListUpdated.Add(std::move(f)); },
       [](Engine::EventHandle h) { FriendMemoManager::Instance()->OnMemoListUpdated.Remove(h); },
       [] {
         std::vector<std::string> out;
         for (const auto& letter : FriendMemoManager::Instance()->ReceivedMessageList())
           out.push_back(letter.messageSeqNo);
         return out;
       }},
      {"sent letters", "Communication/GetSendMessageList", "sendMessage", "messageSeqNo", false, true,
       [](NetworkManager& c, NetworkManager::Action) { c.GetSendMessageList(); },
       [](std::function<void()> f) { return FriendMemoManager::Instance()->OnMemoListUpdated.Add(std::move(f)); },
       [](Engine::EventHandle h) { FriendMemoManager::Instance()->OnMemoListUpdated.Remove(h); },
       [] {
         std::vector<std::string> out;
         for (const auto& letter : FriendMemoManager::Instance()->SendMessageList()) out.push_back(letter.messageSeqNo);
         return out;
       }},
      {"post-its", "Communication/GetReceiveMemoList", "receiveMemo", "memoSeqNo", true, false,
       [](NetworkManager& c, NetworkManager::Action done) { c.GetReceiveMemoList(std::move(done)); },
       [](std::function<void()> f) { return SpaceMemoManager::Instance()->OnMemoListUpdated.Add(std::move(f)); },
       [](Engine::EventHandle h) { SpaceMemoManager::Instance()->OnMemoListUpdated.Remove(h); },
       [] {
         std::vector<std::string> out;
         for (const auto& memo : SpaceMemoManager::Instance()->ReceivedMemoList()) out.push_back(memo.memoSeqNo);
         return out;
       }},
      {"work memos", "Communication/GetReceiveWorkMemoList", "receiveMemo", "workMemoSeqNo", true, false,
       [](NetworkManager& c, NetworkManager::Action done) { c.GetReceiveWorkMemoList(std::move(done)); },
       [](std::function<void()> f) { return WorkMemoManager::Instance()->OnWorkMemoListUpdated.Add(std::move(f)); },
       [](Engine::EventHandle h) { WorkMemoManager::Instance()->OnWorkMemoListUpdated.Remove(h); },
       [] {
         std::vector<std::string> out;
         for (const auto& memo : WorkMemoManager::Instance()->ReceivedMemoList()) out.push_back(memo.workMemoSeqNo);
         return out;
       }},
  };
}

class NetworkManagerMemoListTest : public NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    // Letters reach FriendMemoManager through the receivers in the client, unlike the other two
    // stores, which the client calls directly. Without this step the letter replies would be
    // dropped.
    FriendMemoManager::Register();
  }
  void TearDown() override {
    // The receivers live in a static and would outlast the test, so they are cleared before the
    // base fixture takes its own parts down.
    Network::NetworkManager::SetLetterListReceivers({});
    NetworkManagerSocialTest::TearDown();
  }
  // The expected order of notifications: the store's event first, then the caller's action where
  // the request takes one.
  static std::vector<std::string> Heard(const Store& store) {
    if (store.callsBack) return {"updated", "caller"};
    return {"updated"};
  }
  // Requests the list against `reply`; what happened, in order ("updated", "caller").
  std::vector<std::string> Load(const Store& store, Plimora::Dev::Reply reply) {
    // The reply must be in place before the request goes out, and the handler attached before it
    // too, or the event could be missed.
    backend.Script(store.path, std::move(reply));
    std::vector<std::string> heard;
    const Engine::EventHandle handle = store.onUpdated([&] { heard.push_back("updated"); });
    store.request(Client(), [&] { heard.push_back("caller"); });
    // EXPECT and not ASSERT: an ASSERT returns without a value, which does not compile in a
    // function that returns one, and the handler below must come off even after a failure.
    EXPECT_TRUE(Quiet());
    // The handler holds heard by reference, so it has to be removed before heard goes out of
    // scope; a later update would otherwise write to a dead vector.
    store.removeUpdated(handle);
    return heard;
  }
  // Builds the result part of a reply. For the post-its, {"5", "6"} gives {"receiveMemo":
  // [{"memoSeqNo": "5"}, {"memoSeqNo": "6"}]}; no numbers give an empty array, not an absent one.
  static Json Memos(const Store& store, std::vector<const char*> seqNos) {
    Json list = Json::array();
    for (const char* seqNo : seqNos) list.push_back({{store.seqKey, seqNo}});
    return {{store.listKey, list}};
  }
};

TEST_F(NetworkManagerMemoListTest, EachListPostsTheSignedInUserToItsPath) {
  for (const Store& store : Stores()) {
    SCOPED_TRACE(store.name);
    // Requests recorded for the previous row are dropped, so that the check below sees this row's
    // form alone.
    backend.ClearRecorded();
    Load(store, Reply::Envelope(200, "ok", Memos(store, {})));
    ExpectOneForm(store.path, {{"userSeqNo", "<me>"}});
  }
}

TEST_F(NetworkManagerMemoListTest, AReplyReplacesTheListThenTheEventThenTheCaller) {
  for (const Store& store : Stores()) {
    SCOPED_TRACE(store.name);
    EXPECT_EQ(Load(store, Reply::Envelope(200, "ok", Memos(store, {"5", "6"}))), Heard(store));
    EXPECT_EQ(store.heldSeqNos(), (std::vector<std::string>{"5", "6"}));

    // Three rules in one reply: 6 is gone, so the list is replaced and not merged; 5 now stands
    // second, so the reply's order is kept; and the second 7 tests the handling of repeats.
    EXPECT_EQ(Load(store, Reply::Envelope(200, "ok", Memos(store, {"7", "5", "7"}))), Heard(store));
    // The sent letters are taken as they come.
    const std::vector<std::string> held = store.keepsRepeats ? std::vector<std::string>{"7", "5", "7"}
                                                              : std::vector<std::string>{"7", "5"};
    EXPECT_EQ(store.heldSeqNos(), held) << "replaced, a repeat keeps its first";

    EXPECT_EQ(Load(store, Reply::Envelope(200, "ok", Memos(store, {}))), Heard(store))
        << "an empty reply empties the list and still tells";
    EXPECT_TRUE(store.heldSeqNos().empty());
  }
}

TEST_F(NetworkManagerMemoListTest, ARefusedListLeavesTheStoreAsItWas) {
  for (const Store& store : Stores()) {
    SCOPED_TRACE(store.name);
    // Gives the store something to lose; an empty store could not show that a failure leaves it
    // unchanged.
    Load(store, Reply::Envelope(200, "ok", Memos(store, {"5"})));
    // Two kinds of failure: a refusal with an HTTP status and code, and a body that is not JSON.
    // Load returning empty means that neither the event fired nor the caller's action ran.
    for (Plimora::Dev::Reply reply : {Reply::HttpError(400, 10201, "refused"), Reply::NotJson()}) {
      EXPECT_TRUE(Load(store, reply).empty());
      EXPECT_EQ(store.heldSeqNos(), std::vector<std::string>{"5"});
    }
  }
}

// The dev backend's notes: the signed-in user writes to themself, so each note is in both lists.
TEST_F(NetworkManagerMemoListTest, OnTheDevBackendTheReceivedAndSentListsReachTheirStores) {
  NetworkManager& client = Client();
  const std::string me = client.UserSeqNo();
  int sent = 0;
  client.CreateTextMemo(me, "저녁", "1.5", "0", "-2", [&] { ++sent; }, {});
  // The emoji record is left at its defaults, yet the request must still carry one file, which the
  // checks below confirm.
  client.CreateWorkMemoGlimmet(me, "회의", GlimmetData{}, [&] { ++sent; }, {});
  ASSERT_TRUE(Quiet());
  ASSERT_EQ(sent, 2);
  const auto uploads = backend.Requests("Communication/CreateWorkMemoGlimmet");
  ASSERT_EQ(uploads.size(), 1u);
  ASSERT_EQ(uploads[0].files.size(), 1u);
  EXPECT_EQ(uploads[0].files[0].name, "glimmetFile");
  EXPECT_EQ(uploads[0].files[0].filename, "glimmet.glimmet");
  EXPECT_EQ(uploads[0].files[0].contentType, "application/octet-stream");

  // Starts the four list requests together and waits once for all of them, so no order among their
  // replies is assumed.
  const auto reload = [&] {
    client.GetReceiveMemoList({});
    client.GetSendMemoList();
    client.GetReceiveWorkMemoList({});
    client.GetSendWorkMemoList();
    return Quiet();
  };
  ASSERT_TRUE(reload());
  SpaceMemoManager& postIts = *SpaceMemoManager::Instance();
  WorkMemoManager& workMemos = *WorkMemoManager::Instance();
  ASSERT_EQ(postIts.ReceivedMemoList().size(), 1u);
  ASSERT_EQ(postIts.SentMemoList().size(), 1u);
  EXPECT_EQ(postIts.ReceivedMemoList()[0].memoLocationX, "1.5");
  EXPECT_EQ(postIts.ReceivedMemoList()[0].memoReadYN, "N");
  ASSERT_EQ(workMemos.ReceivedMemoList().size(), 1u);
  ASSERT_EQ(workMemos.SentMemoList().size(), 1u);
  EXPECT_NE(workMemos.ReceivedMemoList()[0].glimmetFilePath, "");

  // A copy, because the reload further down replaces the list and a reference into it would
  // dangle.
  const std::string postIt = postIts.ReceivedMemoList()[0].memoSeqNo;
  // This call has no callback to wait for, so its effect is checked through the reloaded list at
  // the end of the test.
  client.UpdateWorkMemoReadYN(workMemos.ReceivedMemoList()[0].workMemoSeqNo, me, me, true);
  bool deleted = false;
  client.DeleteMemo(postIt, me, me, [&] { deleted = true; }, {});
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(deleted);
  ASSERT_TRUE(reload());
  // The one deletion empties both lists, since the memo was written by the signed-in user to
  // themself and was the same note in each.
  EXPECT_TRUE(postIts.ReceivedMemoList().empty());
  EXPECT_TRUE(postIts.SentMemoList().empty());
  ASSERT_EQ(workMemos.ReceivedMemoList().size(), 1u);
  EXPECT_EQ(workMemos.ReceivedMemoList()[0].workMemoReadYn, "Y");
}

}  // namespace
}  // namespace Plimora::Network
