// The server's sessions on several workers: each runs on its own, limits hold across them, and a
// session's messages keep their order whichever worker a connection arrived on.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/realtime/AbuseHarness.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"
#include "engine/realtime/SessionClient.h"

namespace Engine::Realtime {
namespace {

using namespace std::chrono_literals;

struct WorkerPeer : SessionEvents {
  explicit WorkerPeer(uint16_t port) : client({"127.0.0.1", port}) {}
  void OnStarted(bool ok, ShutdownReason r, const std::string&) override {
    started = ok ? 1 : -1;
    reason = r;
  }
  void OnRpc(const RpcDeliveryMsg& m) override {
    int32_t n = 0;
    std::memcpy(&n, m.args.data(), 4);
    calls.push_back(n);
  }
  SessionClient client;
  int started = 0;
  ShutdownReason reason = ShutdownReason::Ok;
  std::vector<int32_t> calls;
};

class RealtimeWorkersTest : public ::testing::Test {
 protected:
  void StartServer(RealtimeServerSettings s) {
    s.workerThreads = 2;
    server = std::make_unique<RealtimeServer>(s);
    ASSERT_TRUE(server->Start());
  }
  // Two session names that fall to different workers.
  std::pair<std::string, std::string> NamesOnTwoWorkers() const {
    std::string first = "room-0";
    for (int i = 1;; ++i) {
      std::string other = "room-" + std::to_string(i);
      if (server->TEST_WorkerOf(other) != server->TEST_WorkerOf(first)) return {first, other};
    }
  }
  WorkerPeer& Start(const std::string& session, int32_t user) {
    peers.push_back(std::make_unique<WorkerPeer>(server->Port()));
    WorkerPeer& p = *peers.back();
    StartGameMsg start;
    start.sessionName = session;
    start.token = TestToken(user);
    p.client.Start(start);
    EXPECT_TRUE(Until([&] { return p.started != 0; }));
    return p;
  }
  bool Until(const std::function<bool()>& done) {
    return PumpUntil([this] { Pump(); }, done, 10000ms);
  }
  void Pump() {
    for (auto& p : peers) p->client.Poll(*p);
  }
  static void Call(WorkerPeer& from, int32_t n) {
    RpcMsg m;
    m.objectId = kStaticRpcObject;
    m.rpcNumber = 1;
    m.sources = m.targets = kRoleStateAuthority | kRoleInputAuthority | kRoleProxies;
    m.args.resize(4);
    std::memcpy(m.args.data(), &n, 4);
    ASSERT_TRUE(from.client.SendRpc(std::move(m)));
  }

  std::unique_ptr<RealtimeServer> server;
  std::vector<std::unique_ptr<WorkerPeer>> peers;
};

TEST_F(RealtimeWorkersTest, AHeldSessionDoesNotDelayAnotherAndCatchesUpInOrder) {
  StartServer(TestServerSettings());
  auto [slowName, freeName] = NamesOnTwoWorkers();
  WorkerPeer& slowA = Start(slowName, 1);
  WorkerPeer& slowB = Start(slowName, 2);
  WorkerPeer& freeA = Start(freeName, 3);
  WorkerPeer& freeB = Start(freeName, 4);
  ASSERT_EQ(slowB.started, 1);
  ASSERT_EQ(freeB.started, 1);

  auto release = server->TEST_HoldWorker(server->TEST_WorkerOf(slowName));
  for (int32_t n = 1; n <= 3; ++n) Call(slowA, n);
  Call(freeA, 7);
  EXPECT_TRUE(Until([&] { return freeB.calls.size() == 1; })) << "the other worker's session goes on";
  EXPECT_TRUE(slowB.calls.empty());
  release();
  ASSERT_TRUE(Until([&] { return slowB.calls.size() == 3; }));
  EXPECT_EQ(slowB.calls, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(freeB.calls, std::vector<int32_t>{7});
}

TEST_F(RealtimeWorkersTest, ASessionKeepsTheOrderOfItsMessages) {
  StartServer(TestServerSettings());
  auto names = NamesOnTwoWorkers();
  std::vector<WorkerPeer*> senders, receivers;
  for (const std::string& name : {names.first, names.second}) {
    senders.push_back(&Start(name, 10 + static_cast<int32_t>(senders.size())));
    receivers.push_back(&Start(name, 20 + static_cast<int32_t>(receivers.size())));
  }
  constexpr int32_t kCalls = 300;
  for (int32_t n = 0; n < kCalls; ++n)
    for (WorkerPeer* s : senders) Call(*s, n);
  ASSERT_TRUE(Until([&] { return receivers[0]->calls.size() == kCalls && receivers[1]->calls.size() == kCalls; }));
  std::vector<int32_t> expected(kCalls);
  for (int32_t n = 0; n < kCalls; ++n) expected[n] = n;
  for (WorkerPeer* r : receivers) EXPECT_EQ(r->calls, expected);
}

// Each connection starts on the next worker in turn, so limits kept per worker would let the third in.
TEST_F(RealtimeWorkersTest, LimitsCountAcrossWorkers) {
  struct Case {
    const char* name;
    void (*set)(RealtimeServerSettings&);
    ShutdownReason refusal;
  };
  const Case cases[] = {
      {"connections in all", [](RealtimeServerSettings& s) { s.maxConnections = 2; }, ShutdownReason::Error},
      {"connections per address", [](RealtimeServerSettings& s) { s.maxConnectionsPerAddress = 2; },
       ShutdownReason::Error},
      {"token checks per address", [](RealtimeServerSettings& s) { s.tokenChecksPerAddress = 2; },
       ShutdownReason::BackendNoAnswer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peers.clear();
    RealtimeServerSettings s = TestServerSettings();
    c.set(s);
    StartServer(s);
    auto [first, second] = NamesOnTwoWorkers();
    EXPECT_EQ(Start(first, 1).started, 1);
    EXPECT_EQ(Start(second, 2).started, 1);
    WorkerPeer& third = Start(second, 3);
    EXPECT_EQ(third.started, -1);
    EXPECT_EQ(third.reason, c.refusal);
    server->Stop();
  }
}

// Connections take their place under the caps in the order they were accepted: one whose worker is
// busy is not turned away for one that came later to an idle worker.
TEST_F(RealtimeWorkersTest, AConnectionKeepsItsPlaceWhileItsWorkerIsBusy) {
  RealtimeServerSettings s = TestServerSettings();
  s.maxConnections = 1;
  StartServer(s);
  auto release = server->TEST_HoldWorker(0);  // the first connection starts there
  RawPeer first(server->Port());
  RawPeer later(server->Port());
  EXPECT_TRUE(PumpUntil([] {}, [&] { return server->Stats().connectionsCapped == 1; }, 10000ms));
  release();
  StartGameMsg start;
  start.sessionName = "room";
  start.token = TestToken(1);
  ASSERT_TRUE(first.SendMsg(start));
  auto started = first.Read<StartResultMsg>();
  ASSERT_TRUE(started);
  EXPECT_TRUE(started->ok) << started->error;
}

// A connection in something one worker serves that asks for something another serves is refused and
// keeps what it is in: moving would take it out without a word.
TEST_F(RealtimeWorkersTest, AConnectionInOneThingIsRefusedAnotherElsewhereAndKeepsWhatItHas) {
  StartServer(TestServerSettings());
  std::string away = "room-0";  // a session off the chat's worker
  for (int i = 1; server->TEST_WorkerOf(away) == 0; ++i) away = "room-" + std::to_string(i);
  StartGameMsg start;
  start.sessionName = away;
  start.token = TestToken(1);
  ChatConnectMsg chat;
  chat.token = TestToken(1);
  struct Answer {
    bool ok;
    std::string error;
  };
  using Read = std::function<std::optional<Answer>(RawPeer&)>;
  Read startOk = [](RawPeer& p) {
    auto r = p.Read<StartResultMsg>();
    return r ? std::optional<Answer>(Answer{r->ok, r->error}) : std::nullopt;
  };
  Read chatOk = [](RawPeer& p) {
    auto r = p.Read<ChatConnectedMsg>();
    return r ? std::optional<Answer>(Answer{r->ok, r->error}) : std::nullopt;
  };
  struct Case {
    const char* name;
    std::function<bool(RawPeer&)> enter, askElsewhere;
    Read entered, answered;
    const char* stillIn;  // the refusal of entering again, which only a member gets
  };
  const Case cases[] = {
      {"in a session, asking for chat", [&](RawPeer& p) { return p.SendMsg(start); },
       [&](RawPeer& p) { return p.SendMsg(chat); }, startOk, chatOk, "already in a session"},
      {"in chat, asking for a session", [&](RawPeer& p) { return p.SendMsg(chat); },
       [&](RawPeer& p) { return p.SendMsg(start); }, chatOk, startOk, "connected already"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawPeer peer(server->Port());
    ASSERT_TRUE(c.enter(peer));
    auto entered = c.entered(peer);
    ASSERT_TRUE(entered && entered->ok) << (entered ? entered->error : "no answer");
    ASSERT_TRUE(c.askElsewhere(peer));
    auto refused = c.answered(peer);
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok);
    ASSERT_TRUE(c.enter(peer));
    auto again = c.entered(peer);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->error, c.stillIn);
  }
}

// The client joins another lobby on the link it has; the old lobby is left, wherever the new one is.
TEST_F(RealtimeWorkersTest, ALobbyMemberJoinsALobbyOnAnotherWorker) {
  StartServer(TestServerSettings());
  auto [first, second] = NamesOnTwoWorkers();
  RawPeer peer(server->Port());
  for (const std::string& lobby : {first, second}) {
    ASSERT_TRUE(peer.SendMsg(JoinLobbyMsg{lobby, TestToken(1)}));
    auto joined = peer.Read<LobbyJoinedMsg>();
    ASSERT_TRUE(joined);
    EXPECT_TRUE(joined->ok) << lobby;
    EXPECT_EQ(joined->lobbyName, lobby);
  }
}

}  // namespace
}  // namespace Engine::Realtime
