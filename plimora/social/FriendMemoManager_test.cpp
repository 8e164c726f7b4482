#include "plimora/social/FriendMemoManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"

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
    Network::NetworkManager::SetLetterListReceivers({});
    NetworkManagerSocialTest::TearDown();
  }
  FriendMemoManager& Store() { return *FriendMemoManager::Instance(); }
  void Refresh() {
    Store().UpdateMessageList();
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
  Network::NetworkManager::Instance()->UpdateMessageReadYN("1", "1001", "1001", true, [&] { marked = true; });
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(marked);
  Refresh();
  EXPECT_FALSE(Store().IsExistNewMessage());

  ASSERT_TRUE(Await(mibo.DeleteMessage("1", "1001", "1001")));
  Refresh();
  EXPECT_TRUE(Store().ReceivedMessageList().empty());
  EXPECT_EQ(SeqNos(Store().SendMessageList()), std::vector<std::string>{"2"}) << "the letter to 1002 stays sent";
  Store().OnMemoListUpdated.Remove(handle);
}

TEST_F(FriendMemoManagerTest, OnlyAReceivedLetterMarkedNIsNew) {
  const std::pair<const char*, bool> cases[] = {{"N", true}, {"Y", false}, {"", false}, {"n", false}};
  for (const auto& [readYN, isNew] : cases) {
    SCOPED_TRACE(readYN);
    Network::Messageinfo read, letter;
    read.messageSeqNo = "1";
    read.messageReadYN = "Y";
    letter.messageSeqNo = "2";
    letter.messageReadYN = readYN;
    Store().OnGetReceivedMemos({{read, letter}});
    EXPECT_EQ(Store().IsExistNewMessage(), isNew);
  }
  // A repeat keeps its first letter, and its read state with it.
  Network::Messageinfo first, repeat;
  first.messageSeqNo = repeat.messageSeqNo = "3";
  first.messageReadYN = "Y";
  repeat.messageReadYN = "N";
  Store().OnGetReceivedMemos({{first, repeat}});
  EXPECT_EQ(Store().ReceivedMessageList().size(), 1u);
  EXPECT_FALSE(Store().IsExistNewMessage());
}

TEST_F(FriendMemoManagerTest, ANewLetterIsAnnouncedWithItsSender) {
  FriendMemoManager::ShowNewMemoPopup("하늘");
  TickUntil([&] { return !PopupTexts().empty(); });
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{"하늘님으로부터\n메세지가 도착했어요."});
}

}  // namespace
}  // namespace Plimora
