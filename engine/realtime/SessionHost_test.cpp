/*
 * Runs several clients against an in-process server and checks that a player's identity comes from
 * the connection and its token, whatever the messages claim. A test starts the server, joins
 * members one after another and then waits through Until, which keeps polling all of them, because
 * a Member is handed to its client in Poll. The Members record what they are told, and the tests
 * compare those records; the last test also reads the log for refusals.
 */
#include "engine/realtime/SessionHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"
#include "engine/realtime/SessionClient.h"

namespace Engine::Realtime {
namespace {

using namespace std::chrono_literals;

struct Member : SessionEvents {
  Member(uint16_t port, int32_t user) : client({"127.0.0.1", port}), user(user) {}
  void OnStarted(bool ok, ShutdownReason r, const std::string&) override {
    // 0 means no answer yet, so a refusal is stored as -1; otherwise the wait in Join could not
    // end on one.
    started = ok ? 1 : -1;
    reason = r;
  }
  void OnRpc(const RpcDeliveryMsg& m) override { rpcs.push_back(m); }
  void OnObjectSpawned(ObjectBlock& o) override { seen.push_back(o.id); }
  void OnObjectDespawned(ObjectBlock& o) override { gone.push_back(o.id); }
  void OnSessionUpdated(const SessionInfo& i) override { updates.push_back(i.Properties()); }

  SessionClient client;
  int32_t user;
  int started = 0;
  ShutdownReason reason = ShutdownReason::Ok;
  std::vector<RpcDeliveryMsg> rpcs;
  std::vector<uint32_t> seen, gone;
  std::vector<Properties> updates;
};

// Sessions whose members are who their tokens say, on an in-process server.
class SessionHostTest : public ::testing::Test {
 protected:
  void StartServer(bool allowSameUserTwice = false) {
    RealtimeServerSettings s = TestServerSettings();
    s.allowSameUserTwice = allowSameUserTwice;
    server = std::make_unique<RealtimeServer>(s);
    ASSERT_TRUE(server->Start());
  }
  // Returns once the start has been answered, also with a refusal, so callers look at started
  // themselves. Members sit behind unique_ptr, which keeps the references from earlier calls good
  // when the vector grows.
  Member& Join(int32_t user, const std::string& session = "town") {
    members.push_back(std::make_unique<Member>(server->Port(), user));
    Member& m = *members.back();
    StartGameMsg start;
    start.sessionName = session;
    start.token = TestToken(user);
    m.client.Start(start);
    EXPECT_TRUE(Until([&] { return m.started != 0; }));
    return m;
  }
  void Pump() {
    for (auto& m : members) m->client.Poll(*m);
  }
  bool Until(const std::function<bool()>& done) { return PumpUntil([this] { Pump(); }, done); }

  std::unique_ptr<RealtimeServer> server;
  // Declared after server and therefore destroyed before it: the clients go first.
  std::vector<std::unique_ptr<Member>> members;
};

TEST_F(SessionHostTest, EveryClientReadsEachPlayersVerifiedUser) {
  StartServer();
  Member& a = Join(1001);
  Member& b = Join(1002);
  Member& c = Join(1003);
  ASSERT_TRUE(Until([&] { return a.client.Players().size() == 3 && b.client.Players().size() == 3; }));
  for (Member* viewer : {&a, &b, &c}) {
    for (Member* player : {&a, &b, &c})
      EXPECT_EQ(viewer->client.UserOf(player->client.LocalPlayer()), player->user)
          << "as seen by user " << viewer->user;
  }
  // Copied before Leave, because the lookup below needs the reference of a player who is no longer
  // in the session.
  PlayerRef gone = b.client.LocalPlayer();
  b.client.Leave();
  ASSERT_TRUE(Until([&] { return a.client.Players().size() == 2; }));
  EXPECT_EQ(a.client.UserOf(gone), std::nullopt);
}

TEST_F(SessionHostTest, OneUserOnTwoConnectionsFollowsTheServerSetting) {
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "allowed" : "refused");
    // The clients of the previous round go before StartServer replaces the server they were
    // connected to.
    members.clear();
    StartServer(allowed);
    Member& first = Join(1001);
    Member& second = Join(1001);
    ASSERT_EQ(first.started, 1);
    EXPECT_EQ(second.started, allowed ? 1 : -1);
    if (!allowed) {
      EXPECT_EQ(second.reason, ShutdownReason::DuplicateUser);
      EXPECT_TRUE(first.client.InSession()) << "the refusal leaves the first connection alone";
      continue;
    }
    ASSERT_TRUE(Until([&] { return first.client.Players().size() == 2; }));
    EXPECT_NE(first.client.LocalPlayer(), second.client.LocalPlayer()) << "two players, never confused";
    EXPECT_EQ(first.client.UserOf(second.client.LocalPlayer()), 1001);
  }
}

// The payload may claim anything; what counts is the connection the message came on.
TEST_F(SessionHostTest, ChecksFollowTheRealSenderNeverThePayload) {
  StartServer();
  Member& host = Join(1001);
  Member& guest = Join(1002);
  Member& watcher = Join(1003);
  // The host spawns the door and so holds its state authority, the role that the guest lacks in
  // the later requests.
  ObjectBlock* door = host.client.Spawn(5, host.client.LocalPlayer(), 0, {0});
  ASSERT_TRUE(Until([&] { return !guest.seen.empty() && !watcher.seen.empty(); }));
  LogCapture log;

  RpcMsg forged;
  forged.objectId = door->id;
  forged.rpcNumber = 2;
  // Claims every role at once, while the sender and the argument below name the host: the call
  // goes through, but has to arrive with the guest as its sender.
  forged.sources = kRoleStateAuthority | kRoleInputAuthority | kRoleProxies;
  forged.targets = forged.sources;
  forged.sender = host.client.LocalPlayer().PlayerId();
  forged.args = {0xE9, 0x03, 0, 0};  // user 1001, the host
  ASSERT_TRUE(guest.client.SendRpc(forged));
  ASSERT_TRUE(Until([&] { return !watcher.rpcs.empty(); }));
  EXPECT_EQ(watcher.rpcs[0].sender, guest.client.LocalPlayer().PlayerId());
  EXPECT_EQ(watcher.client.UserOf(PlayerRef(watcher.rpcs[0].sender)), 1002);

  // Sources now leaves only a role that the guest does not have, so this call has to be dropped,
  // not just relabelled.
  forged.rpcNumber = 3;
  forged.sources = kRoleStateAuthority;  // only the host may send this one
  guest.client.SendRpc(forged);
  // The guest's own copy now agrees with its claim, so a check that relied on the client's view
  // would let the despawn pass.
  guest.client.Find(door->id)->stateAuthority = guest.client.LocalPlayer();  // a tampered client's belief
  guest.client.Despawn(door->id);
  guest.client.UpdateSessionProperties({{"owner", 1002}});
  host.client.UpdateSessionProperties({{"open", 1}});  // the host's goes through
  // Two connections are not ordered against each other: wait for the guest's refusals themselves.
  ASSERT_TRUE(Until([&] {
    // The update shows that the host's change arrived, the log lines that the guest's last two
    // requests were handled; without both, the checks for absence below could pass too early.
    return !watcher.updates.empty() && log.Contains(LogType::Warning, "despawn of object") &&
           log.Contains(LogType::Warning, "session properties refused");
  }));
  // Still the one call with number 2; number 3 did not reach the watcher.
  EXPECT_EQ(watcher.rpcs.size(), 1u);
  EXPECT_TRUE(watcher.gone.empty());
  EXPECT_EQ(watcher.updates.back().count("owner"), 0u);
  for (const char* refusal : {"remote call 3", "despawn of object", "session properties refused"}) {
    SCOPED_TRACE(refusal);
    int lines = 0;
    for (const auto& e : log.Entries())
      if (e.message.find(refusal) != std::string::npos) {
        ++lines;
        // The guest joined second, hence player 2; the line has to name the real sender, not the
        // host named in the payload.
        EXPECT_NE(e.message.find("player 2 (user 1002)"), std::string::npos) << e.message;
      }
    EXPECT_EQ(lines, 1);
  }
}

}  // namespace
}  // namespace Engine::Realtime
