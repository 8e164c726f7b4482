/*
 * Runs real ChatClient objects against a RealtimeServer on the loopback address and checks what
 * their listeners are told. Each ChatUser is both listener and owner of its client and records the
 * callbacks in lists. Nothing arrives unless Service is called, so the tests wait through Until,
 * which pumps the users made by Connected until a condition holds. Where a test expects that
 * nothing happens, it pumps for a fixed time instead and then looks at the lists.
 */
#include "engine/realtime/ChatClient.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"

namespace Engine {
namespace {

using Realtime::PumpFor;
using Realtime::PumpUntil;
using namespace std::chrono_literals;

// The client keeps a reference to this object as its listener, so a ChatUser must stay at one
// address; the fixture holds each by unique_ptr for that reason.
struct ChatUser : IChatClientListener {
  ChatUser(uint16_t port, std::string id) : client(*this, {"127.0.0.1", port}), userId(std::move(id)) {}

  void DebugReturn(LogType, const std::string& m) override { debug.push_back(m); }
  void OnDisconnected() override { ++disconnects; }
  void OnConnected() override { connected = true; }
  void OnChatStateChange(ChatState s) override { states.push_back(s); }
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override {
    // Indexing senders by the message index relies on the client having compared the two lengths
    // before the callback.
    for (std::size_t i = 0; i < messages.size(); ++i) lines.push_back(channel + "|" + senders[i] + "|" + messages[i]);
  }
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override {
    for (std::size_t i = 0; i < channels.size(); ++i)
      if (results[i]) subscribed.push_back(channels[i]);
  }
  void OnUnsubscribed(const std::vector<std::string>& channels) override {
    for (const auto& c : channels) {
      unsubscribed.push_back(c);
      // Asked inside the callback, to pin down that the client erases the channel after telling
      // the listener.
      stillKnown = client.TryGetChannel(c) != nullptr;
    }
  }
  void OnUserSubscribed(const std::string& c, const std::string& u) override {
    userEvents.push_back("+" + c + ":" + u);
  }
  void OnUserUnsubscribed(const std::string& c, const std::string& u) override {
    userEvents.push_back("-" + c + ":" + u);
  }

  // The user id has to be a decimal number here, since std::stoi throws on anything else.
  bool Connect() { return client.Connect("plimora-chat", "1.0", {userId, Realtime::TestToken(std::stoi(userId))}); }

  ChatClient client;
  std::string userId;
  bool connected = false;
  bool stillKnown = false;
  int disconnects = 0;
  std::vector<ChatState> states;
  std::vector<std::string> debug, lines, subscribed, unsubscribed, userEvents;
};

class ChatClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RealtimeServerSettings s = Realtime::TestServerSettings();
    s.chatAppId = "plimora-chat";
    // Short enough that a fourth message pushes the first out of the server's history.
    s.chatHistoryLength = 3;
    server = std::make_unique<RealtimeServer>(s);
    ASSERT_TRUE(server->Start());
  }
  // Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
  // function returning a reference. The reference stays good as more users are added, since the
  // vector moves the pointers and not the users.
  ChatUser& Connected(const std::string& id) {
    users.push_back(std::make_unique<ChatUser>(server->Port(), id));
    ChatUser& u = *users.back();
    EXPECT_TRUE(u.Connect());
    EXPECT_TRUE(Until([&] { return u.connected; }));
    return u;
  }
  // Services every user in the list, as one client's request often shows its effect in another's
  // callbacks.
  void Pump() {
    for (auto& u : users) u->client.Service();
  }
  bool Until(const std::function<bool()>& done) { return PumpUntil([this] { Pump(); }, done); }

  std::unique_ptr<RealtimeServer> server;
  // Declared after the server and so destroyed before it: the clients go first.
  std::vector<std::unique_ptr<ChatUser>> users;
};

TEST_F(ChatClientTest, ChannelsPublishTheirSubscribersAndTheirComings) {
  ChatUser& a = Connected("1001");
  ChatUser& b = Connected("1002");
  ASSERT_TRUE(a.client.Subscribe("chat_chanel_town", 0, 0, {.PublishSubscribers = true}));
  ASSERT_TRUE(Until([&] { return a.subscribed.size() == 1; }));
  ASSERT_TRUE(b.client.Subscribe("chat_chanel_town", 0, 0, {.PublishSubscribers = true}));
  // The reply to b and the notice to a travel on separate connections in no fixed order, so both
  // are awaited.
  ASSERT_TRUE(Until([&] { return b.subscribed.size() == 1 && a.userEvents.size() == 1; }));
  EXPECT_EQ(a.userEvents[0], "+chat_chanel_town:1002");
  // A subscriber finds itself in its own list, because the host adds the member before it gathers
  // the names.
  EXPECT_EQ(b.client.TryGetChannel("chat_chanel_town")->Subscribers(), (std::set<std::string>{"1001", "1002"}));
  // The reply to a listed a alone; the second name came from the notice about 1002.
  EXPECT_EQ(a.client.TryGetChannel("chat_chanel_town")->Subscribers().size(), 2u);

  ASSERT_TRUE(b.client.Unsubscribe({"chat_chanel_town"}));
  ASSERT_TRUE(Until([&] { return b.unsubscribed.size() == 1 && a.userEvents.size() == 2; }));
  EXPECT_TRUE(b.stillKnown) << "the channel is still readable inside the callback";
  EXPECT_EQ(b.client.TryGetChannel("chat_chanel_town"), nullptr);
  EXPECT_EQ(a.userEvents[1], "-chat_chanel_town:1002");

  // A channel made without publication keeps its subscribers to itself.
  ASSERT_TRUE(a.client.Subscribe(std::vector<std::string>{"private_channel1001"}));
  ASSERT_TRUE(Until([&] { return a.subscribed.size() == 2; }));
  EXPECT_TRUE(a.client.TryGetChannel("private_channel1001")->Subscribers().empty());
}

// A private channel is its user's alone: nobody else reads the lines sent there, a prefix is no match.
TEST_F(ChatClientTest, OnlyTheVerifiedUserMaySubscribeTheirPrivateChannel) {
  ChatUser& owner = Connected("1001");
  ChatUser& other = Connected("1002");
  struct Case {
    const char* name;
    ChatUser* user;
    std::string channel;
    // The host compares everything after the prefix with the user id, so for user 1001 both
    // "10011" and "100" must fail.
    bool admitted;
  } cases[] = {
      {"own", &owner, "private_channel1001", true},
      {"another's", &other, "private_channel1001", false},
      {"a longer number", &owner, "private_channel10011", false},
      {"a shorter number", &owner, "private_channel100", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    // The owner runs several cases and its list keeps growing, so admission shows as growth from
    // this count and not as a fixed size.
    const std::size_t before = c.user->subscribed.size();
    ASSERT_TRUE(c.user->client.Subscribe(std::vector<std::string>{c.channel}));
    // A refusal adds nothing to subscribed; the server's warning in the log is what ends the wait
    // then.
    ASSERT_TRUE(Until([&] { return c.user->subscribed.size() > before || log.Contains(LogType::Warning, "refused"); }));
    EXPECT_EQ(c.user->subscribed.size() > before, c.admitted);
    EXPECT_EQ(c.user->client.TryGetChannel(c.channel) != nullptr, c.admitted);
  }
  ASSERT_TRUE(owner.client.PublishMessage("private_channel1001", "for me alone"));
  ASSERT_TRUE(Until([&] { return !owner.lines.empty(); }));
  PumpFor([this] { Pump(); }, 100ms);
  EXPECT_TRUE(other.lines.empty());
}

// Only the token names a chat user; and one user on two connections leaves with the last of them.
TEST_F(ChatClientTest, AnImpostorLeavingNeverTellsTheChannelThatTheRealUserLeft) {
  const std::string channel = "User_1001_SessionLobby";
  ChatUser& real = Connected("1001");
  ChatUser& watcher = Connected("1002");
  for (ChatUser* u : {&real, &watcher}) ASSERT_TRUE(u->client.Subscribe(channel, 0, 0, {.PublishSubscribers = true}));
  ASSERT_TRUE(Until([&] { return real.subscribed.size() == 1 && watcher.subscribed.size() == 1; }));
  // Who subscribed first is not fixed, so the watcher may have been told of 1001 joining; that is
  // cleared to leave only later events.
  watcher.userEvents.clear();

  // Kept out of the users list, so that it is pumped by itself and can be destroyed in the middle
  // of the test.
  auto impostor = std::make_unique<ChatUser>(server->Port(), "1001");
  // The id says 1001 while the token belongs to 1003, and the server has to refuse the pair.
  ASSERT_TRUE(impostor->client.Connect("plimora-chat", "1.0", {"1001", Realtime::TestToken(1003)}));
  ASSERT_TRUE(PumpUntil([&] { impostor->client.Service(); }, [&] { return impostor->disconnects == 1; }));
  EXPECT_EQ(impostor->client.DisconnectedCause(), ChatDisconnectCause::InvalidAuthentication);
  impostor.reset();

  ChatUser& secondDevice = Connected("1001");
  ASSERT_TRUE(secondDevice.client.Subscribe(channel, 0, 0, {.PublishSubscribers = true}));
  ASSERT_TRUE(Until([&] { return secondDevice.subscribed.size() == 1; }));
  secondDevice.client.Disconnect();
  PumpFor([this] { Pump(); }, 150ms);
  // gtest evaluates the streamed text on failure alone, so front() is not called on the empty
  // list.
  EXPECT_TRUE(watcher.userEvents.empty()) << watcher.userEvents.front();
  EXPECT_EQ(watcher.client.TryGetChannel(channel)->Subscribers().count("1001"), 1u);

  // This was the last connection of 1001, so now exactly one leave notice is due.
  real.client.Disconnect();
  ASSERT_TRUE(Until([&] { return !watcher.userEvents.empty(); }));
  EXPECT_EQ(watcher.userEvents, std::vector<std::string>{"-" + channel + ":1001"});
}

TEST_F(ChatClientTest, MessagesReachSubscribersAndHistoryIsBounded) {
  ChatUser& a = Connected("1");
  ChatUser& b = Connected("2");
  a.client.Subscribe("room", 0, 0);
  b.client.Subscribe("room", 0, 0);
  ASSERT_TRUE(Until([&] { return a.subscribed.size() == 1 && b.subscribed.size() == 1; }));
  EXPECT_FALSE(a.client.PublishMessage("elsewhere", "lost")) << "only subscribed channels take messages";
  for (const char* m : {"m1", "m2", "m3", "m4"}) ASSERT_TRUE(a.client.PublishMessage("room", m));
  // The publisher is a member as well and gets its own lines back from the server.
  ASSERT_TRUE(Until([&] { return b.lines.size() == 4 && a.lines.size() == 4; }));
  EXPECT_EQ(b.lines[0], "room|1|m1");
  // The client keeps up to 100 messages of its own, so it holds all four though the server keeps
  // three.
  EXPECT_EQ(b.client.TryGetChannel("room")->MessageCount(), 4u);

  ChatUser& late = Connected("3");
  // A history length of -1 asks for all that is kept: m1 was dropped when m4 came, which leaves m2
  // to m4.
  late.client.Subscribe("room", 0, -1);
  ASSERT_TRUE(Until([&] { return late.lines.size() == 3; }));
  EXPECT_EQ(late.lines, (std::vector<std::string>{"room|1|m2", "room|1|m3", "room|1|m4"}));
  ChatUser& noHistory = Connected("4");
  noHistory.client.Subscribe("room", 0, 0);
  ASSERT_TRUE(Until([&] { return noHistory.subscribed.size() == 1; }));
  PumpFor([this] { Pump(); }, 100ms);
  EXPECT_TRUE(noHistory.lines.empty());
}

TEST_F(ChatClientTest, ConnectAndDisconnectStates) {
  auto wrongApp = std::make_unique<ChatUser>(server->Port(), "9");
  // The application id is checked before the token, so the empty token plays no part. The client
  // reports any refused connect as InvalidAuthentication.
  ASSERT_TRUE(wrongApp->client.Connect("other-app", "1.0", {"9", ""}));
  ASSERT_TRUE(PumpUntil([&] { wrongApp->client.Service(); }, [&] { return wrongApp->disconnects == 1; }));
  EXPECT_EQ(wrongApp->client.DisconnectedCause(), ChatDisconnectCause::InvalidAuthentication);
  EXPECT_FALSE(wrongApp->client.Connect("plimora-chat", "1.0", {"", ""})) << "a user id is required";

  ChatUser& a = Connected("5");
  EXPECT_FALSE(a.Connect()) << "already connected";
  a.client.Disconnect();
  // Disconnect calls the listener before it returns, so no pumping is needed.
  EXPECT_EQ(a.disconnects, 1);
  EXPECT_EQ(a.client.DisconnectedCause(), ChatDisconnectCause::DisconnectByClientLogic);
  EXPECT_EQ(a.states.back(), ChatState::Disconnected);
  // OnConnected sets this flag and nothing clears it; left true, the wait below would pass at
  // once.
  a.connected = false;
  ASSERT_TRUE(a.Connect());
  EXPECT_TRUE(Until([&] { return a.connected; })) << "a disconnected client connects again";

  server->Stop();
  // Stopping the server closes the link without a timeout, which the client maps to
  // DisconnectByServerLogic; the count is 2 because the local Disconnect was the first.
  ASSERT_TRUE(Until([&] { return a.disconnects == 2; }));
  EXPECT_EQ(a.client.DisconnectedCause(), ChatDisconnectCause::DisconnectByServerLogic);
}

}  // namespace
}  // namespace Engine
