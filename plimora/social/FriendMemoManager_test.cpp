/*
 * Exercises the letter store both through a dev backend and by handing it replies directly. The
 * backend tests create, read or delete letters with the clients, refresh, wait for quiet and
 * compare the lists by letter number. Direct calls cover flags and merge cases that need hand-made
 * letters. The store is a process-wide singleton, so the tests remove the handlers they add, and
 * the fixture connects and disconnects the reply receivers around each test.
 */
#include "plimora/social/FriendMemoManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/CloudDevice.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/core/CloudServicesManager.h"

namespace Plimora {
namespace {

// Against the dev backend's letters; the signed-in developer (1001) writes to themself and to 1002.
class FriendMemoManagerTest : public Network::NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    FriendMemoManager::Register();
  }
  void TearDown() override {
    // Empty receivers cut the store off, so a list reply arriving later does not reach it through
    // the client.
    Network::NetworkManager::SetLetterListReceivers({});
    NetworkManagerSocialTest::TearDown();
  }
  FriendMemoManager& Store() { return *FriendMemoManager::Instance(); }
  void Refresh() {
    Store().UpdateMessageList();
    // A failed ASSERT leaves just this helper, not the test that called it; the test goes on with
    // whatever the lists hold.
    ASSERT_TRUE(Quiet());
  }
  static std::vector<std::string> SeqNos(const std::vector<Network::Messageinfo>& letters) {
    std::vector<std::string> out;
    for (const auto& letter : letters) out.push_back(letter.messageSeqNo);
    return out;
  }
};

TEST_F(FriendMemoManagerTest, TheListsFollowTheBackendAndAnUnreadLetterIsNoticedUntilItIsRead) {
  Network::MiboNetworkManager& mibo = Network::MiboNetworkManager::Instance();
  // One call makes two letters: 1 to the user and 2 to 1002. Both are sent by the user, so the
  // sent list is 2, 1 while the received list has 1 alone.
  ASSERT_TRUE(Await(mibo.CreateMessageV2(R"(["1001","1002"])", "안녕")));
  int updates = 0;
  const auto handle = Store().OnMemoListUpdated.Add([&] { ++updates; });
  Refresh();
  EXPECT_EQ(updates, 2) << "each list tells once";
  ASSERT_EQ(SeqNos(Store().ReceivedMessageList()), std::vector<std::string>{"1"});
  EXPECT_EQ(SeqNos(Store().SendMessageList()), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(Store().ReceivedMessageList()[0].messageTextContent, "안녕");
  EXPECT_TRUE(Store().IsExistNewMessage());

  bool marked = false;
  // The client is called directly here, so the store learns of the change through the refresh
  // below and not through OnMemoRead.
  Network::NetworkManager::Instance()->UpdateMessageReadYN("1", "1001", "1001", true, [&] { marked = true; });
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(marked);
  Refresh();
  EXPECT_FALSE(Store().IsExistNewMessage());

  // Letter 1 has the user as both receiver and sender, so deleting it removes it from both lists.
  ASSERT_TRUE(Await(mibo.DeleteMessage("1", "1001", "1001")));
  Refresh();
  EXPECT_TRUE(Store().ReceivedMessageList().empty());
  EXPECT_EQ(SeqNos(Store().SendMessageList()), std::vector<std::string>{"2"}) << "the letter to 1002 stays sent";
  // The handler holds a reference to a local counter and must go before that counter does.
  Store().OnMemoListUpdated.Remove(handle);
}

TEST_F(FriendMemoManagerTest, OnlyAReceivedLetterMarkedNIsNew) {
  // The lower-case and empty flags show that the comparison is exact: whatever is not "N" is not
  // new.
  const std::pair<const char*, bool> cases[] = {{"N", true}, {"Y", false}, {"", false}, {"n", false}};
  for (const auto& [readYN, isNew] : cases) {
    SCOPED_TRACE(readYN);
    Network::Messageinfo read, letter;
    read.messageSeqNo = "1";
    read.messageReadYN = "Y";
    letter.messageSeqNo = "2";
    letter.messageReadYN = readYN;
    // The read letter comes first and the varied one last, so the result depends on the second
    // letter alone.
    Store().OnGetReceivedMemos({{read, letter}});
    EXPECT_EQ(Store().IsExistNewMessage(), isNew);
  }
  // A repeat keeps its first letter, and its read state with it.
  Network::Messageinfo first, repeat;
  // The repeat is the unread one; taking its flag, or keeping it instead of the first, would turn
  // the new-letter flag on.
  first.messageSeqNo = repeat.messageSeqNo = "3";
  first.messageReadYN = "Y";
  repeat.messageReadYN = "N";
  Store().OnGetReceivedMemos({{first, repeat}});
  EXPECT_EQ(Store().ReceivedMessageList().size(), 1u);
  EXPECT_FALSE(Store().IsExistNewMessage());
}

TEST_F(FriendMemoManagerTest, TheShownListsMergeEachAnswerNewestFirstKeepingTheLettersTheyHold) {
  const auto letter = [](const char* seqNo, const char* sender, const char* text) {
    Network::Messageinfo info;
    info.messageSeqNo = seqNo;
    info.messageSendUserSeqNo = sender;
    info.messageTextContent = text;
    return info;
  };
  // Letter 10 is absent from the answer and leaves, 9 matches and keeps its text, 8 and 11 join.
  // Sorting by number gives 11, 9, 8; comparing as text would put 9 first.
  std::vector<Network::Messageinfo> shown{letter("9", "", "kept"), letter("10", "21", "gone")};
  // "9" from the user's own number is the same letter as "9" with the sender left empty; "8" from
  // another sender is a different letter from "8" already shown by number alone.
  FriendMemoManager::MergeLetters(shown, {letter("8", "22", "new"), letter("9", "1001", "answer"), letter("11", "21", "newest")},
                                  "1001");
  std::vector<std::string> texts;
  for (const auto& kept : shown) texts.push_back(kept.messageTextContent);
  EXPECT_EQ(texts, (std::vector<std::string>{"newest", "kept", "new"})) << "newest first; a kept letter is not replaced";
  EXPECT_EQ(SeqNos(shown), (std::vector<std::string>{"11", "9", "8"}));

  int merges = 0;
  const auto handle = Store().OnFinishUpdateFinalMessage.Add([&] { ++merges; });
  // These calls make letters 1 to 1002, 2 to the user and 3 to the user. All three are sent, but
  // just 2 and 3 are received.
  ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().CreateMessageV2(R"(["1002","1001"])", "하나")));
  ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().CreateMessageV2(R"(["1001"])", "둘")));
  Refresh();
  EXPECT_EQ(merges, 2) << "each answer is merged once";
  EXPECT_EQ(SeqNos(Store().FinalSendMessage()), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(SeqNos(Store().FinalReceiveMessage()), (std::vector<std::string>{"3", "2"}));
  Store().OnFinishUpdateFinalMessage.Remove(handle);
}

TEST_F(FriendMemoManagerTest, ALetterToSeveralFriendsIsOneRequestAndARefusalRefreshesAndIsTold) {
  int sent = 0, failed = 0;
  // The two empty actions belong to the glimmet events, which this test does not raise.
  Store().InitEvent([&] { ++sent; }, {}, [&] { ++failed; }, {});
  MemoData letter;
  letter.info.memoTextContent = "주말에 놀자";
  Store().SendMemo({MemberData("1002", {}, "친구", {}), MemberData("1001", {}, "나", {})}, letter);
  ASSERT_TRUE(Quiet());
  // The receivers travel as one JSON array in the order given, and the single success below stands
  // for both.
  ExpectOneForm("Communication/CreateMessageV2",
                {{"userSeqNo", R"(["1002","1001"])"}, {"messageTextContent", "주말에 놀자"}});
  EXPECT_EQ(sent, 1);

  backend.ClearRecorded();
  // No user has this number, so the backend refuses the letter and the failure path runs.
  Store().SendMemo({MemberData("999999", {}, "모르는 사람", {})}, letter);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(failed, 1);
  // The record was cleared before sending, so these two requests are the refresh made by
  // OnFailTextMemo.
  EXPECT_EQ(Sent("Communication/GetReceiveMessageList"), 1u);
  EXPECT_EQ(Sent("Communication/GetSendMessageList"), 1u);
  Store().ClearEvent();
}

TEST_F(FriendMemoManagerTest, DeletingSeveralLettersGoesOnPastARefusalAndRefreshesOnceAfterTheLast) {
  ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().CreateMessageV2(R"(["1001"])", "하나")));
  ASSERT_TRUE(Await(Network::MiboNetworkManager::Instance().CreateMessageV2(R"(["1001"])", "둘")));
  Refresh();
  std::vector<Network::Messageinfo> doomed = Store().FinalReceiveMessage();
  ASSERT_EQ(doomed.size(), 2u);
  Network::Messageinfo stranger = doomed[0];
  stranger.messageSeqNo = "77";  // no such letter: the backend refuses it
  // The refused letter is put between the two real ones, so the last deletion happens only if the
  // loop carries on after a refusal.
  doomed.insert(doomed.begin() + 1, stranger);
  backend.ClearRecorded();
  Engine::Task<> removing = Store().RemoveMessages(doomed);
  // The task is kept and polled, which makes sure all deletions have been answered before they are
  // counted.
  ASSERT_TRUE(TickUntil([&] { return removing.IsCompleted(); }));
  EXPECT_EQ(Sent("Communication/DeleteMessage"), 3u);
  ASSERT_TRUE(Quiet());
  // One request for three deletions shows that the refresh waits for the end of the loop.
  EXPECT_EQ(Sent("Communication/GetReceiveMessageList"), 1u);
  EXPECT_TRUE(Store().FinalReceiveMessage().empty());
}

TEST_F(FriendMemoManagerTest, ALetterPushFromAnotherUserRefreshesAndAnnouncesAndTheUsersOwnDoesNothing) {
  CloudServicesManager::Instance()->Initialize();
  ASSERT_TRUE(CloudServicesManager::Instance()->IsInitialized());
  struct Case {
    const char* from;
    bool told;
  };
  int id = 0;
  // The user's own push comes first, while no popup is open, so the empty popup list is a real
  // check; the second case then expects exactly one.
  for (const Case& c : {Case{"1001", false}, Case{"1002", true}}) {
    SCOPED_TRACE(c.from);
    backend.ClearRecorded();
    Engine::RemoteMessage message{"l" + std::to_string(++id),
                                  {{"pushTypeCode", "0911"}, {"fromUserSeqNo", c.from}, {"nickname", "개발자2"}}};
    // The message is delivered from another thread, and the join keeps the local message alive
    // until delivery returns.
    std::thread push([&message] { Engine::CloudDevice::DeliverMessage(message); });
    push.join();
    // Delivery just queues the message; ticking lets the main thread handle it before the requests
    // are counted.
    ASSERT_TRUE(TickUntil([] { return CloudServicesManager::Instance()->PendingMessageCount() == 0; }));
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(Sent("Communication/GetReceiveMessageList"), c.told ? 1u : 0u);
    EXPECT_EQ(PopupTexts(), c.told ? std::vector<std::string>{"개발자2님으로부터\n메세지가 도착했어요."}
                                   : std::vector<std::string>{});
  }
}

TEST_F(FriendMemoManagerTest, ANewLetterIsAnnouncedWithItsSender) {
  FriendMemoManager::ShowNewMemoPopup("하늘");
  // The result is not checked here, because a popup that does not appear fails the comparison
  // below.
  TickUntil([&] { return !PopupTexts().empty(); });
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{"하늘님으로부터\n메세지가 도착했어요."});
}

}  // namespace
}  // namespace Plimora
