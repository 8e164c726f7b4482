/*
 * Runs the process's chat client against the in-process chat service and test backend, with
 * further users played by peer clients on the same service. A test changes something, then ticks
 * through Until, which services the peers too, until the expected state shows or the wait gives
 * up. The last test instead ticks without peers and reads refusals from the captured log.
 */
#include "plimora/session/ChatManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/realtime/ChatChannel.h"
#include "engine/realtime/ChatClient.h"
#include "plimora/session/ChatPeerTesting.h"
#include "plimora/session/SessionTesting.h"

namespace Plimora {
namespace {

using Testing::ChatPeer;

class ChatManagerTest : public Testing::SessionTest {
 protected:
  ChatManager& Chat() { return *ChatManager::Instance(); }
  bool Subscribed(const std::string& channel) { return Chat().GetChatChannel(channel) != nullptr; }
  // Ticks with the peers serviced too.
  bool Until(const std::function<bool()>& done) {
    // The peers' clients belong to the test, so they are serviced here, before the condition is
    // checked on each tick.
    return TickUntil([&] {
      for (auto& p : chatPeers) p->client.Service();
      return done();
    });
  }
  // Returns once the service has accepted the user. The reference stays good when later peers are
  // added, because the vector holds pointers and growing it does not move the peers.
  ChatPeer& Peer(std::int32_t user) {
    chatPeers.push_back(
        std::make_unique<ChatPeer>(server->Port(), std::to_string(user), backend.TEST_IssueToken(user)));
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void; a failed connect
    // marks the test and still returns the peer.
    EXPECT_TRUE(Until([&] { return chatPeers.back()->connected; }));
    return *chatPeers.back();
  }
  void TearDown() override {
    // Peers are clients of the fixture's server, so they go before the base fixture is torn down.
    chatPeers.clear();
    SessionTest::TearDown();
  }
  std::vector<std::unique_ptr<ChatPeer>> chatPeers;
};

TEST_F(ChatManagerTest, KeepsItsOwnChannelsAndFollowsTheSession) {
  const std::string own = SessionManager::GetUserLobbyName(kMe);
  ASSERT_TRUE(Until([&] { return Subscribed("private_channel1001") && Subscribed(own); }));
  EXPECT_EQ(Chat().ChatChannelName(), "");
  EXPECT_EQ(Chat().GetChatChannelUserCount(), 0);
  ChatPeer& host = Peer(1002);
  const std::string hostLobby = SessionManager::GetUserLobbyName(1002);
  // The host joins with published subscribers, so the count below can reach 2: the host and the
  // signed-in user.
  host.client.Subscribe("chat_chanel_" + hostLobby, -1, 0, {.PublishSubscribers = true});

  Chat().SetSessionName(hostLobby);
  ASSERT_TRUE(Until([&] { return Subscribed(hostLobby) && Subscribed("chat_chanel_" + hostLobby); }));
  EXPECT_EQ(Chat().ChatChannelName(), "chat_chanel_" + hostLobby) << "spelled so on the wire";
  ASSERT_TRUE(Until([&] { return Chat().GetChatChannelUserCount() == 2; }));
  Chat().SendChatMessage("안녕");
  ASSERT_TRUE(Until([&] { return !host.lines.empty(); }));
  // The host subscribed to the chat channel alone, so this line also shows that the message did
  // not go to the session's own channel.
  EXPECT_EQ(host.lines.back(), "chat_chanel_" + hostLobby + "|안녕");

  // The own lobby is now the followed session as well as a permanent channel, which sets up the
  // check that clearing the session drops just its chat channel.
  Chat().SetSessionName(own);
  ASSERT_TRUE(Until([&] { return !Subscribed(hostLobby) && Subscribed("chat_chanel_" + own); }));
  EXPECT_TRUE(Subscribed(own));

  Chat().SetSessionName("");
  ASSERT_TRUE(Until([&] { return !Subscribed("chat_chanel_" + own); }));
  EXPECT_TRUE(Subscribed(own)) << "the own lobby channel is never left";
  EXPECT_TRUE(Subscribed("private_channel1001"));
}

TEST_F(ChatManagerTest, LinesWithoutASessionGoToThePrivateChannel) {
  std::vector<std::string> heard;
  Chat().OnGetMessage.Add(
      [&](const std::string& sender, const std::string& line) { heard.push_back(sender + ":" + line); });
  ASSERT_TRUE(Until([&] { return Subscribed("private_channel1001"); }));
  Chat().SendChatMessage("메모");
  ASSERT_TRUE(Until([&] { return !heard.empty(); }));
  EXPECT_EQ(heard.back(), "1001:메모") << "the sender is the verified user";
}

TEST_F(ChatManagerTest, CachesThePeoplePresentByTheirVerifiedNumbers) {
  std::vector<std::size_t> changes;
  Chat().OnChatChannelUserChanged.Add([&](std::vector<UserInfo> users) { changes.push_back(users.size()); });
  Chat().SetSessionName("DOWNTOWN");
  ASSERT_TRUE(Until([&] { return Subscribed("chat_chanel_DOWNTOWN"); }));
  ChatPeer& guest = Peer(1002);
  guest.client.Subscribe("chat_chanel_DOWNTOWN", -1, 0, {.PublishSubscribers = true});
  ASSERT_TRUE(Until([&] { return Chat().GetChatUserInfo(1002) != nullptr; }));
  EXPECT_EQ(Chat().GetChatUserInfo(1002)->Nickname, "user1002");
  ASSERT_TRUE(Until([&] {
    return Chat().GetUserInfosInChatChannel() && Chat().GetUserInfosInChatChannel()->size() == 2;
  }));
  // Taken once both users are cached, so the guest's appearance in a second channel must leave the
  // number unchanged.
  const std::size_t lookups = backend.Requests("Account/GetUserInformation").size();
  guest.client.Subscribe("DOWNTOWN", -1, 0, {.PublishSubscribers = true});
  ASSERT_TRUE(Until([&] { return Chat().GetChannelUserCount("DOWNTOWN") == 2; }));
  // Gives a late lookup some frames to show up before the count is compared.
  engine.Frames(10);
  EXPECT_EQ(backend.Requests("Account/GetUserInformation").size(), lookups) << "a cached user is not looked up again";

  // The guest is still in "DOWNTOWN" here, so the cached entry goes when the user leaves the chat
  // channel, not when the last shared channel is left.
  guest.client.Unsubscribe({"chat_chanel_DOWNTOWN"});
  ASSERT_TRUE(Until([&] { return Chat().GetChatUserInfo(1002) == nullptr; }));
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), 1u);
}

// A refused connect is tried again after 1, 2, 4 s of game time, never at once; a connect resets that.
TEST_F(ChatManagerTest, RefusedConnectsBackOffAndTheCurrentTokenIsUsed) {
  ASSERT_TRUE(Until([&] { return Chat().IsConnected(); }));
  SettleRequests();  // the sign-in's own connect is over
  std::vector<RefusedToken> cases = RefusedTokens();
  cases.push_back({"another user's", backend.TEST_IssueToken(1002)});  // claims 1001 with 1002's token
  for (const RefusedToken& c : cases) {
    SCOPED_TRACE(c.name);
    Chat().Disconnect();
    engine.Frames(2);
    UseToken(c.token);
    Engine::LogCapture log;
    Chat().Connect();
    std::vector<float> refusedAt;
    // Counts the refusals logged so far and stamps each new one with the time of the tick that
    // noticed it, so the gaps between stamps measure the back-off.
    auto refusals = [&] {
      std::size_t n = 0;
      for (const Engine::LogEntry& e : log.Entries()) n += e.message.find("disconnected: Invalid") != std::string::npos;
      while (refusedAt.size() < n) refusedAt.push_back(Engine::Time::unscaledTime());
      return refusedAt.size();
    };
    ASSERT_TRUE(TickUntil([&] { return refusals() >= 3; }, std::chrono::seconds(20)))
        << refusals() << " at " << Engine::Time::unscaledTime();
    EXPECT_FALSE(Chat().IsConnected());
    EXPECT_GE(refusedAt[1] - refusedAt[0], 1.0f);
    EXPECT_GE(refusedAt[2] - refusedAt[1], 2.0f);
    // The delay doubles as each retry is scheduled: three refusals schedule 1, 2 and 4 s and leave
    // 8 for the one after.
    EXPECT_EQ(Chat().RetryDelaySeconds(), 8.0f);
    // An empty token would be found in every message, so the check that the log never shows the
    // token applies to the others.
    if (!c.token.empty()) {
      for (const Engine::LogEntry& e : log.Entries()) EXPECT_EQ(e.message.find(c.token), std::string::npos);
    }
    // Connect is not called again: the pending retry has to pick up the new token by itself.
    UseToken(backend.TEST_IssueToken(kMe));  // the refresh
    ASSERT_TRUE(TickUntil([&] { return Chat().IsConnected(); }, std::chrono::seconds(20)));
    EXPECT_EQ(Chat().RetryDelaySeconds(), 1.0f);
  }
}

}  // namespace
}  // namespace Plimora
