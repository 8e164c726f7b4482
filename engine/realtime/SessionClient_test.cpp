/*
 * Runs a real RealtimeServer and several SessionClient instances over loopback and checks what
 * each client hears. A Peer is both a client and the listener for its own events, which it stores
 * in vectors and flags that the tests compare. Callbacks run inside Poll, so nothing is recorded
 * unless a test pumps: Until polls the fixture's peers until a condition holds, while PumpFor
 * polls for a fixed time where a test must show that something does not arrive. Peers share the
 * test's thread, so their fields need no locking.
 */
#include "engine/realtime/SessionClient.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"

namespace Engine::Realtime {
namespace {

using namespace std::chrono_literals;

// One client and what it has heard.
struct Peer : SessionEvents {
  // The braces fill Settings in order: host, port, a 2000 ms connect timeout, the idle timeout, a
  // 3000 ms start timeout. The idle timeout is a parameter so that a test can make a silent link
  // expire quickly.
  Peer(uint16_t port, int32_t userId, std::chrono::milliseconds idle = 10000ms)
      : client({"127.0.0.1", port, 2000ms, idle, 3000ms}), token(TestToken(userId)) {}

  // Three states: 0 while no answer has come, 1 for success, -1 for failure. Waiting for started
  // != 0 therefore ends on a refusal too, and the test can then read reason.
  void OnStarted(bool ok, ShutdownReason r, const std::string&) override {
    started = ok ? 1 : -1;
    reason = r;
  }
  void OnPlayerJoined(PlayerRef p) override { joined.push_back(p); }
  void OnPlayerLeft(PlayerRef p) override { left.push_back(p); }
  void OnMasterChanged(PlayerRef p) override { masters.push_back(p); }
  // Copies the words, because the block belongs to the client and later updates change it in
  // place. The entry keeps what the object held when it was spawned.
  void OnObjectSpawned(ObjectBlock& o) override { spawned.push_back({o.id, o.words}); }
  void OnObjectDespawned(ObjectBlock& o) override { despawned.push_back(o.id); }
  void OnObjectChanged(ObjectBlock& o) override { changes.push_back({o.id, o.words}); }
  void OnAuthorityChanged(ObjectBlock& o) override { authority.push_back({o.id, o.stateAuthority}); }
  void OnRpc(const RpcDeliveryMsg& m) override { rpcs.push_back(m); }
  void OnSceneChanged(int32_t scene) override { scenes.push_back(scene); }
  void OnLobbyJoined(bool ok, const std::string&) override { lobbyJoined = ok ? 1 : -1; }
  void OnSessionList(const std::vector<SessionInfo>& list) override { lists.push_back(list); }
  void OnConnectionLost(CloseCause cause) override { lost.push_back(cause); }

  void Start(const std::string& name, int32_t players = 0, Properties props = {}, const std::string& lobby = {}) {
    StartGameMsg m;
    m.sessionName = name;
    m.sceneIndex = 3;
    m.lobbyName = lobby;
    m.playerCount = players;
    m.properties = std::move(props);
    m.token = token;
    // Cleared before the request, so that a second Start on the same peer waits for its own answer
    // and does not see the earlier one.
    started = 0;
    client.Start(m);
  }

  SessionClient client;
  std::string token;
  int started = 0;
  ShutdownReason reason = ShutdownReason::Ok;
  int lobbyJoined = 0;
  std::vector<PlayerRef> joined, left, masters;
  std::vector<std::pair<uint32_t, std::vector<int32_t>>> spawned, changes;
  std::vector<uint32_t> despawned;
  std::vector<std::pair<uint32_t, PlayerRef>> authority;
  std::vector<RpcDeliveryMsg> rpcs;
  std::vector<int32_t> scenes;
  std::vector<std::vector<SessionInfo>> lists;
  std::vector<CloseCause> lost;
};

class SessionClientTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs against a server that did
  // not start.
  void SetUp() override { ASSERT_TRUE(server.Start()); }

  // Gives each peer its own user: the first is 1001, the second 1002. A session can refuse a user
  // who is already in it, which would break tests that fill a session. The peers are held by
  // pointer, so a returned reference stays valid when the vector grows.
  Peer& Add(std::chrono::milliseconds idle = 10000ms) {
    peers.push_back(std::make_unique<Peer>(server.Port(), 1001 + static_cast<int32_t>(peers.size()), idle));
    return *peers.back();
  }
  // Waits for an answer, not for success, so a test may also use it for a start that should be
  // refused. Because it returns only after the answer, successive calls fix the order of arrival.
  // EXPECT is used since gtest's ASSERT macros need a function returning void.
  Peer& Join(const std::string& session, int32_t players = 0) {
    Peer& p = Add();
    p.Start(session, players);
    EXPECT_TRUE(Until([&] { return p.started != 0; }));
    return p;
  }
  void Pump() {
    for (auto& p : peers) p->client.Poll(*p);
  }
  bool Until(const std::function<bool()>& done) {
    return PumpUntil([this] { Pump(); }, done);
  }

  // Declared before peers and so destroyed after them: the clients go while the server still
  // exists.
  RealtimeServer server{TestServerSettings()};
  std::vector<std::unique_ptr<Peer>> peers;
};

TEST_F(SessionClientTest, FirstJoinerIsMasterAndHandsOverWhenLeaving) {
  Peer& a = Join("town");
  Peer& b = Join("town");
  Peer& c = Join("town");
  ASSERT_EQ(a.started, 1);
  EXPECT_EQ(a.client.MasterClient(), a.client.LocalPlayer());
  EXPECT_EQ(c.client.MasterClient(), a.client.LocalPlayer());
  EXPECT_EQ(c.joined.size(), 3u) << "the joiner hears of everyone present, itself included";
  // Copied before Leave, since the client is out of the session afterwards and the others' events
  // must be compared with the old number.
  PlayerRef first = a.client.LocalPlayer();

  a.client.Leave();
  ASSERT_TRUE(Until([&] { return !b.masters.empty() && !c.masters.empty(); }));
  EXPECT_EQ(b.masters.back(), b.client.LocalPlayer()) << "the next in order of arrival takes over";
  EXPECT_EQ(c.client.MasterClient(), b.client.LocalPlayer());
  EXPECT_EQ(c.left, std::vector<PlayerRef>{first});
}

TEST_F(SessionClientTest, LateJoinerReceivesObjectsWithTheirCurrentWords) {
  Peer& a = Join("home");
  Peer& watcher = Join("home");
  ObjectBlock* mine = a.client.Spawn(42, a.client.LocalPlayer(), 0, std::vector<int32_t>(10, 0));
  ASSERT_NE(mine, nullptr);
  mine->words[4] = 1234;
  // Word 4 is now 1234 while the others last got 0, so there is something to send. The second call
  // finds no difference and returns 0.
  EXPECT_GT(a.client.SendChanges(), 0u);
  EXPECT_EQ(a.client.SendChanges(), 0u) << "unchanged words are not sent again";
  // Once another client has the change, the service has it too: only then does the late joiner come.
  ASSERT_TRUE(Until([&] {
    const ObjectBlock* seen = watcher.client.Find(mine->id);
    return seen && seen->words[4] == 1234;
  }));
  Peer& b = Join("home");
  ASSERT_TRUE(Until([&] { return !b.spawned.empty(); }));
  EXPECT_EQ(b.spawned[0].first, mine->id);
  // The block began as ten zeros, so 1234 in the spawn event shows that a late joiner gets the
  // current words, not those of the original spawn.
  EXPECT_EQ(b.spawned[0].second[4], 1234);
  EXPECT_EQ(b.client.Find(mine->id)->stateAuthority, a.client.LocalPlayer());
}

TEST_F(SessionClientTest, ChangedWordsReachEveryOtherClientAtTheTick) {
  Peer& a = Join("plaza");
  Peer& b = Join("plaza");
  Peer& c = Join("plaza");
  ObjectBlock* mine = a.client.Spawn(1, a.client.LocalPlayer(), 0, std::vector<int32_t>(30, 0));
  // Both proxies must hold the object before the word changes; then the change has to reach them
  // as an update, not as part of the spawn.
  ASSERT_TRUE(Until([&] { return !b.spawned.empty() && !c.spawned.empty(); }));
  // The last index of a block of 30, so the test also covers the end of the block.
  mine->words[29] = -5;
  a.client.SendChanges();
  ASSERT_TRUE(Until([&] { return !b.changes.empty() && !c.changes.empty(); }));
  EXPECT_EQ(b.changes[0].second[29], -5);
  EXPECT_EQ(c.client.Find(mine->id)->words[29], -5);
  EXPECT_TRUE(a.changes.empty()) << "the authority is not sent its own words back";

  // A proxy cannot write someone else's object: its words are ignored by the server.
  b.client.Find(mine->id)->stateAuthority = b.client.LocalPlayer();
  // Together with the forged authority this makes b's client treat the object as its own. Against
  // 30 zeros, word 0 (99) and word 29 (-5, received earlier) both differ, so there is something to
  // send and the refusal has to come from the server.
  b.client.Find(mine->id)->sent.assign(30, 0);
  b.client.Find(mine->id)->words[0] = 99;
  b.client.SendChanges();
  PumpFor([this] { Pump(); }, 150ms);
  EXPECT_EQ(c.client.Find(mine->id)->words[0], 0);
}

TEST_F(SessionClientTest, RemoteCallsFollowSenderAndTargetRules) {
  Peer& owner = Join("rpc");
  Peer& proxy1 = Join("rpc");
  Peer& proxy2 = Join("rpc");
  ObjectBlock* obj = owner.client.Spawn(9, owner.client.LocalPlayer(), 0, {});
  ASSERT_TRUE(Until([&] { return !proxy1.spawned.empty() && !proxy2.spawned.empty(); }));
  struct Case {
    const char* name;
    Peer* sender;
    uint8_t sources, targets;
    bool toOwner, toProxy1, toProxy2;
  };
  // The flags give the expected receivers in the order owner, proxy1, proxy2. In the second case
  // proxy1 is the sender and does not get its own call back, although the targets include it. In
  // the third the sender lacks the required role, so nobody receives the call.
  const Case cases[] = {
      {"state authority to proxies", &owner, kRoleStateAuthority, kRoleProxies, false, true, true},
      {"anyone to all, from a proxy", &proxy1, 7, 7, true, false, true},
      {"state authority only, from a proxy", &proxy1, kRoleStateAuthority, 7, false, false, false},
  };
  LogCapture log;
  uint16_t number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& p : peers) p->rpcs.clear();
    RpcMsg m;
    m.objectId = obj->id;
    m.rpcNumber = ++number;
    m.sources = c.sources;
    m.targets = c.targets;
    m.args = {1, 0, 0, 0};
    // True for the forbidden call as well: the result says that the message was sent, not that the
    // server accepted it.
    ASSERT_TRUE(c.sender->client.SendRpc(m));
    // A fixed wait, because several cases expect no delivery and an absence cannot be awaited.
    PumpFor([this] { Pump(); }, 150ms);
    EXPECT_EQ(owner.rpcs.size(), c.toOwner ? 1u : 0u);
    EXPECT_EQ(proxy1.rpcs.size(), c.toProxy1 ? 1u : 0u);
    EXPECT_EQ(proxy2.rpcs.size(), c.toProxy2 ? 1u : 0u);
    for (auto& p : peers)
      for (const auto& r : p->rpcs) EXPECT_EQ(r.sender, c.sender->client.LocalPlayer().PlayerId()) << "the real sender";
  }
  EXPECT_TRUE(log.Contains(LogType::Warning, "is not an allowed sender"));
}

TEST_F(SessionClientTest, LeavingDespawnsOwnObjectsAndMovesMasterObjects) {
  Peer& a = Join("guests");
  Peer& b = Join("guests");
  ObjectBlock* own = a.client.Spawn(1, a.client.LocalPlayer(), 0, {0});
  ObjectBlock* shared = a.client.Spawn(2, a.client.LocalPlayer(), kSpawnMasterClientObject, {0});
  // The ids are copied while the blocks exist; after Leave the pointers must not be followed.
  uint32_t ownId = own->id, sharedId = shared->id;
  ASSERT_TRUE(Until([&] { return b.spawned.size() == 2; }));
  a.client.Leave();
  ASSERT_TRUE(Until([&] { return !b.authority.empty(); }));
  // Read without a further wait, so the test also expects the despawn to be heard no later than
  // the authority change.
  EXPECT_EQ(b.despawned, std::vector<uint32_t>{ownId});
  EXPECT_EQ(b.authority[0], std::make_pair(sharedId, b.client.LocalPlayer()));
  b.client.Find(sharedId)->words[0] = 8;
  EXPECT_GT(b.client.SendChanges(), 0u) << "the new master writes the shared object";
}

TEST_F(SessionClientTest, OnlyTheMasterChangesTheNetworkedScene) {
  Peer& master = Join("scenes");
  Peer& guest = Join("scenes");
  LogCapture log;
  guest.client.LoadScene(9);
  master.client.LoadScene(5);
  // The two requests travel on separate connections: the master's can be served first.
  ASSERT_TRUE(Until([&] {
    return !master.scenes.empty() && !guest.scenes.empty() && log.Contains(LogType::Warning, "is not the master client");
  }));
  // Exactly one entry: neither the guest's 9 nor the start scene 3 is reported as a change.
  EXPECT_EQ(master.scenes, std::vector<int32_t>{5});
  EXPECT_EQ(guest.scenes, std::vector<int32_t>{5});
  Peer& late = Join("scenes");
  // The late peer asks for scene 3 like every Peer, but a running session's scene wins.
  EXPECT_EQ(late.client.SceneIndex(), 5);
}

TEST_F(SessionClientTest, LobbyListsSessionsWithPropertiesAndFollowsChanges) {
  Peer& watcher = Add();
  watcher.client.JoinLobby("Bumpyrace_MiboTown", TestToken(3));
  // An empty lobby still sends a first list. Waiting for it lets the next steps tell that list
  // from the one with the room.
  ASSERT_TRUE(Until([&] { return watcher.lobbyJoined == 1 && !watcher.lists.empty(); }));
  EXPECT_TRUE(watcher.lists.back().empty());

  Peer& host = Add();
  host.Start("Bumpyrace_MiboTown_1", 10, {{"roomIndex", 1}, {"TeamRed", 0}, {"TeamBlue", 0}}, "Bumpyrace_MiboTown");
  // The watcher can see the room before the host hears its own start; changes need the host in.
  ASSERT_TRUE(Until([&] { return host.started == 1 && watcher.lists.size() >= 2 && !watcher.lists.back().empty(); }));
  // Refers to the list that is newest now. Later changes arrive as further lists, so the checks
  // below read back() again.
  const SessionInfo& room = watcher.lists.back()[0];
  EXPECT_EQ(room.Name(), "Bumpyrace_MiboTown_1");
  EXPECT_EQ(room.PlayerCount(), 1);
  EXPECT_EQ(room.MaxPlayers(), 10);
  EXPECT_EQ(room.Property("roomIndex"), 1);

  // Both requests use one connection and arrive in this order, so a list that shows the room
  // closed must already have TeamRed at 1. The update names a single property; roomIndex has to
  // survive it.
  host.client.UpdateSessionProperties({{"TeamRed", 1}});
  host.client.SetSessionOpen(false);
  ASSERT_TRUE(Until([&] { return !watcher.lists.back()[0].IsOpen(); }));
  EXPECT_EQ(watcher.lists.back()[0].Property("TeamRed"), 1);
  EXPECT_EQ(watcher.lists.back()[0].Property("roomIndex"), 1);
  // The host learns of the change through its own connection, so it is awaited separately from the
  // watcher's list.
  ASSERT_TRUE(Until([&] { return !host.client.Info().IsOpen(); }));

  Peer& refused = Add();
  refused.Start("Bumpyrace_MiboTown_1");
  ASSERT_TRUE(Until([&] { return refused.started != 0; }));
  EXPECT_EQ(refused.started, -1);
  EXPECT_EQ(refused.reason, ShutdownReason::SessionClosed);

  host.client.Leave();
  ASSERT_TRUE(Until([&] { return watcher.lists.back().empty(); })) << "an emptied session leaves the list";
  EXPECT_EQ(server.TEST_SessionCount(), 0u);
}

TEST_F(SessionClientTest, FullSessionRefusesTheNextPlayer) {
  Join("duo", 2);
  Join("duo", 2);
  // The limit of 2 was set by the peer that created the session; the third start meets two players
  // and is refused.
  Peer& third = Join("duo", 2);
  EXPECT_EQ(third.started, -1);
  EXPECT_EQ(third.reason, ShutdownReason::SessionFull);
}

TEST_F(SessionClientTest, DroppedLinkIsReportedAndTheClientRejoins) {
  Peer& a = Join("drop");
  Peer& b = Join("drop");
  PlayerRef before = b.client.LocalPlayer();
  server.TEST_DropPlayer("drop", before.PlayerId());
  // Waiting for a to hear of the departure means the server has removed the old player before the
  // same user starts again; otherwise the new start could meet its own old membership.
  ASSERT_TRUE(Until([&] { return !b.lost.empty() && !a.left.empty(); }));
  EXPECT_EQ(b.lost[0], CloseCause::Remote);
  EXPECT_FALSE(b.client.IsConnected());
  b.Start("drop");
  ASSERT_TRUE(Until([&] { return b.started == 1; }));
  // A rejoin gives a new player, not the old one back, and the master stays with a.
  EXPECT_NE(b.client.LocalPlayer(), before);
  EXPECT_EQ(b.client.MasterClient(), a.client.LocalPlayer());
}

TEST_F(SessionClientTest, SilentServerTimesTheClientOut) {
  // The 400 ms idle timeout replaces the usual 10 seconds, so the silence is noticed soon. The
  // cause must be TimedOut, unlike the Remote of a link the server closes.
  Peer& a = Add(400ms);
  a.Start("quiet");
  ASSERT_TRUE(Until([&] { return a.started == 1; }));
  server.TEST_SilencePlayer("quiet", a.client.LocalPlayer().PlayerId());
  ASSERT_TRUE(Until([&] { return !a.lost.empty(); }));
  EXPECT_EQ(a.lost[0], CloseCause::TimedOut);
}

TEST_F(SessionClientTest, StartWithoutServerFails) {
  // Read before Stop, so that the client aims at a port where the server was listening until just
  // now.
  uint16_t port = server.Port();
  server.Stop();
  Peer p(port, 1001);
  p.Start("nowhere");
  // This peer is not in the fixture's list, so Pump would not poll it and it needs its own loop.
  ASSERT_TRUE(PumpUntil([&] { p.client.Poll(p); }, [&] { return p.started != 0; }));
  EXPECT_EQ(p.reason, ShutdownReason::Error);
}

}  // namespace
}  // namespace Engine::Realtime
