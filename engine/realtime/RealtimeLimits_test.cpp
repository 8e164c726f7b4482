// The realtime server under attack: each test runs one abuse against a server with small limits while a
// well-behaved client keeps joining a lobby, and checks that the abuser is cut or refused, the others are
// served, and the unsent bytes the server holds stay under its budget.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/realtime/AbuseHarness.h"
#include "engine/realtime/PlayerNumbers.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"

namespace Engine {
namespace {

using namespace Realtime;
using namespace std::chrono_literals;

// Pumps nothing, so it suits only conditions that other threads bring about, such as server
// counters, log lines or the prober's rounds. What a Member sees changes in Poll, and waiting for
// that takes PumpUntil with a pump that polls it.
bool LimitsWaitFor(const std::function<bool()>& done) { return PumpUntil([] {}, done, 10s); }

// Counts entries, not occurrences: an entry that holds the fragment twice adds one.
int Lines(const LogCapture& log, std::string_view fragment) {
  int n = 0;
  for (const LogEntry& e : log.Entries()) n += e.message.find(fragment) != std::string::npos;
  return n;
}

StartGameMsg StartOf(const std::string& session, int32_t user) {
  StartGameMsg start;
  start.sessionName = session;
  start.token = TestToken(user);
  return start;
}

// A session client that is its own event sink. The constructor only asks to start; started and
// lost change inside Poll, so a test that waits on them has to keep polling. A refused start
// leaves started false.
struct Member : SessionEvents {
  Member(uint16_t port, int32_t user, const std::string& session) : client({"127.0.0.1", port}) {
    client.Start(StartOf(session, user));
  }
  void OnStarted(bool ok, ShutdownReason, const std::string&) override { started = ok; }
  void OnConnectionLost(CloseCause) override { lost = true; }
  void Poll() { client.Poll(*this); }
  SessionClient client;
  bool started = false;
  bool lost = false;
};

ChatConnectMsg ChatConnectOf(int32_t user) {
  ChatConnectMsg msg;
  msg.token = TestToken(user);
  return msg;
}

// A historyLength of -1 asks for the whole history, of which the reply carries as much as its size
// bound lets through.
ChatSubscribeMsg FullHistoryOf(std::vector<std::string> channels) {
  ChatSubscribeMsg msg;
  msg.channels = std::move(channels);
  msg.historyLength = -1;
  return msg;
}

// Each test calls Serve first, runs its abuse and ends with ExpectOthersServed, which reads the
// settings that Serve stored. The order of the fields matters: they are destroyed in reverse, so
// the prober goes before the server it talks to, and the log capture outlives both.
class RealtimeLimits : public ::testing::Test {
 protected:
  RealtimeLimits() { Debug::SetConsoleEnabled(false); }
  ~RealtimeLimits() override { Debug::SetConsoleEnabled(true); }

  // Small budgets, so that each attack reaches its limit within a few hundred kilobytes.
  static RealtimeServerSettings Small() {
    RealtimeServerSettings s = TestServerSettings();
    s.peerQueueBytes = 64 * 1024;
    s.totalQueueBytes = 512 * 1024;
    return s;
  }

  // Returns once the prober has finished a round, so an attack starts against a server known to
  // answer. The prober's connection stays and counts towards the connection caps.
  void Serve(RealtimeServerSettings s) {
    settings_ = s;
    server_ = std::make_unique<RealtimeServer>(s);
    ASSERT_TRUE(server_->Start());
    prober_ = std::make_unique<Prober>(server_->Port());
    ASSERT_TRUE(LimitsWaitFor([&] { return prober_->Rounds() > 0; }));
  }
  uint16_t Port() const { return server_->Port(); }
  // A member that is in the session; the first of a session is its master.
  std::unique_ptr<Member> Joined(int32_t user, const std::string& session) {
    auto member = std::make_unique<Member>(Port(), user, session);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. A failed join is
    // reported, but the caller still gets the member.
    EXPECT_TRUE(PumpUntil([&] { member->Poll(); }, [&] { return member->started; }));
    return member;
  }

  // After an attack: the well-behaved client is still answered and was never cut, and the server never
  // held more unsent bytes than its budget in all and one peer's.
  void ExpectOthersServed() {
    // Taken after the attack, so the three further rounds have to be finished now; rounds from
    // before or during the attack do not count.
    int before = prober_->Rounds();
    EXPECT_TRUE(LimitsWaitFor([&] { return prober_->Rounds() >= before + 3; })) << "the prober is still answered";
    EXPECT_FALSE(prober_->WasCut());
    RealtimeServerStats stats = server_->Stats();
    // With the budgets of Small this is 512 KB + 64 KB, or 589,824 bytes.
    EXPECT_LE(stats.peakQueuedBytes, settings_.totalQueueBytes + settings_.peerQueueBytes);
    std::printf("  prober: %d lobby joins, round trip p99 %.2f ms; server peak of unsent bytes %zu\n",
                prober_->Rounds(), prober_->P99(), stats.peakQueuedBytes);
  }

  LogCapture log_;
  RealtimeServerSettings settings_;
  std::unique_ptr<RealtimeServer> server_;
  std::unique_ptr<Prober> prober_;
};

// A slot comes back under a new number, but not while an object whose id carries it lives on: the
// newcomer's ids would meet it and the newcomer would be closed as malformed.
TEST_F(RealtimeLimits, PlayerNumbersComeBackUnderANewGenerationAndObjectIdsStayUnique) {
  // The keeper takes slot 1 and the lender slot 2, and the attackers use up 3 to 65535. The next
  // Take finds nextSlot_ past kSlots and turns to the freed slots: 2 is at the front but still
  // held by the lent object, so it moves to the back and an attacker's slot is given out instead.
  Serve(TestServerSettings());
  auto keeperOwned = Joined(1, "kept");
  Member& keeper = *keeperOwned;
  uint32_t lent = 0;
  {
    auto lender = Joined(2, "kept");
    ObjectBlock* kept = lender->client.Spawn(1, lender->client.LocalPlayer(), kSpawnMasterClientObject, {5});
    ASSERT_NE(kept, nullptr);
    lent = kept->id;
    lender->client.SendChanges();
    // The keeper has to hold the object before the lender goes at the end of this block, because
    // the next wait looks it up and reads its authority.
    ASSERT_TRUE(PumpUntil([&] { keeper.Poll(); }, [&] { return keeper.client.Find(lent) != nullptr; }));
  }
  EXPECT_TRUE(PumpUntil([&] { keeper.Poll(); },
                        [&] { return keeper.client.Find(lent)->stateAuthority == keeper.client.LocalPlayer(); }))
      << "the lender's object is the master's once the lender is gone";

  // Joins and leaves from a few connections at once until every slot has been taken once: the lender's
  // slot, freed first, would be the next to come back.
  constexpr int kAttackers = 8;
  // The keeper and the lender have taken two slots, which leaves 65,535 - 2 = 65,533 joins to
  // reach the last one.
  constexpr int kJoins = PlayerNumbers::kSlots - 2;
  std::atomic<int> refused{0};
  std::vector<std::thread> attackers;
  for (int i = 0; i < kAttackers; ++i)
    attackers.emplace_back([&, i] {
      RawPeer peer(Port());
      StartGameMsg start = StartOf("kept", 100 + i);
      // Shares the joins out exactly: 65,533 / 8 is 8,191 with 5 over, so the first five attackers
      // make 8,192 joins and the other three 8,191.
      for (int c = 0; c < kJoins / kAttackers + (i < kJoins % kAttackers); ++c) {
        peer.SendMsg(start);
        auto result = peer.Read<StartResultMsg>();
        if (!result || !result->ok) {
          ++refused;
          return;
        }
        peer.SendMsg(LeaveSessionMsg{});
      }
    });
  for (auto& t : attackers) t.join();
  EXPECT_EQ(refused, 0);

  // The newcomer spawns at once, before the snapshot of what is there has reached it.
  RawPeer late(Port());
  late.SendMsg(StartOf("kept", 3));
  auto started = late.Read<StartResultMsg>();
  ASSERT_TRUE(started && started->ok) << "a newcomer still finds room";
  int32_t number = started->localPlayer;
  // A first-generation number is the bare slot, at most 65,535. A slot that returns for the first
  // time gets generation 1: slot 3, for example, comes back as 65,536 + 3 = 65,539.
  EXPECT_GT(number, PlayerNumbers::kSlots) << "a slot that came back carries a new generation";
  EXPECT_NE(uint32_t(PlayerNumbers::SlotOf(number)), lent >> 16) << "not the slot a living object carries";

  // The number the slot had first names nobody now.
  server_->TEST_DropPlayer("kept", PlayerNumbers::SlotOf(number));
  SpawnMsg mine;
  // An object id has room for the slot but not for the generation: 16 bits of slot, then 16 bits
  // of the player's own count. Two generations of a slot would therefore make the same ids, which
  // is why a slot that objects carry must rest.
  mine.objectId = (uint32_t(PlayerNumbers::SlotOf(number)) << 16) | 1;
  mine.words = {7};
  late.SendMsg(mine);
  // This also shows that the drop by the old number missed the newcomer: had it been removed, its
  // spawn would not reach the keeper.
  EXPECT_TRUE(PumpUntil([&] { keeper.Poll(); }, [&] {
    const ObjectBlock* seen = keeper.client.Find(mine.objectId);
    return seen && seen->words == std::vector<int32_t>{7};
  })) << "the newcomer's first object is accepted";
  ExpectOthersServed();
}

TEST_F(RealtimeLimits, PeersThatAskForMoreHistoryThanTheyReadAreCut) {
  RealtimeServerSettings s = Small();
  s.chatHistoryLength = 50;
  Serve(s);
  RawPeer filler(Port());
  filler.SendMsg(ChatConnectOf(1));
  ASSERT_TRUE(filler.Read<ChatConnectedMsg>().value_or(ChatConnectedMsg{}).ok);
  const std::vector<std::string> channels = {"c0", "c1", "c2", "c3"};
  filler.SendMsg(FullHistoryOf(channels));
  ASSERT_TRUE(filler.Read<ChatSubscribedMsg>());
  for (const std::string& c : channels)
    for (int i = 0; i < s.chatHistoryLength; ++i) {
      // The filler reads each echo before it publishes again, which keeps its own send queue
      // short. It must not be cut itself, as the cut lines are later compared with the number of
      // hogs exactly.
      filler.SendMsg(ChatPublishMsg{c, std::string(2000, 'a' + i % 26)});
      ASSERT_TRUE(filler.Read<ChatMessagesMsg>());
    }

  // Connections that never read, each asking again and again for every history.
  constexpr int kHogs = 6;
  std::vector<std::unique_ptr<RawPeer>> hogs;
  for (int i = 0; i < kHogs; ++i) {
    hogs.push_back(std::make_unique<RawPeer>(Port(), "127.0.0.1", 4096));
    hogs.back()->SendMsg(ChatConnectOf(10 + i));
    ASSERT_TRUE(hogs.back()->Read<ChatConnectedMsg>());
  }
  Frame ask = Encode(FullHistoryOf(channels));
  // Takes the hogs in turn so that their queues grow side by side and press on the shared budget
  // too. The result of Write is ignored, since a hog may be cut before the rounds are over.
  for (int round = 0; round < 300; ++round)
    for (auto& hog : hogs) hog->Write(ask);

  EXPECT_TRUE(LimitsWaitFor([&] { return server_->Stats().connectionsCut >= kHogs; })) << "every hog is cut";
  EXPECT_EQ(Lines(log_, "over its budget"), kHogs);
  for (auto& hog : hogs) EXPECT_TRUE(hog->ClosedByServer());
  ExpectOthersServed();
}

TEST_F(RealtimeLimits, ChatChannelsAreCappedTrimmedAndFreedWhenLeft) {
  RealtimeServerSettings s = Small();
  s.chatMaxChannels = 3;
  s.chatHistoryLength = 40;
  s.chatMaxMessageBytes = 1000;
  s.chatEmptyChannelGrace = 50ms;
  Serve(s);
  {
    RawPeer writer(Port());
    writer.SendMsg(ChatConnectOf(1));
    ASSERT_TRUE(writer.Read<ChatConnectedMsg>());
    // Four channels against a cap of three: the first three are made in the order asked, and "d"
    // is refused within the same reply.
    writer.SendMsg(FullHistoryOf({"a", "b", "c", "d"}));
    auto subscribed = writer.Read<ChatSubscribedMsg>();
    ASSERT_TRUE(subscribed);
    ASSERT_EQ(subscribed->channels.size(), 4u);
    EXPECT_TRUE(subscribed->channels[2].ok);
    EXPECT_FALSE(subscribed->channels[3].ok) << "past the channel cap";

    // One byte over the limit. It gets no echo, so the first echo read below belongs to message 0;
    // a relayed one would show up there with 1,001 bytes.
    writer.SendMsg(ChatPublishMsg{"a", std::string(1001, 'x')});
    for (int i = 0; i < s.chatHistoryLength; ++i) {
      writer.SendMsg(ChatPublishMsg{"a", std::to_string(i) + std::string(990, 'm')});
      auto echo = writer.Read<ChatMessagesMsg>();
      ASSERT_TRUE(echo);
      EXPECT_LE(echo->messages[0].size(), 1000u) << "the oversized message is not relayed";
    }
    EXPECT_EQ(Lines(log_, "a message of 1001 bytes"), 1);

    // The whole history is larger than one reply may be: the newest part comes, in one bounded frame.
    RawPeer reader(Port());
    reader.SendMsg(ChatConnectOf(2));
    ASSERT_TRUE(reader.Read<ChatConnectedMsg>());
    reader.SendMsg(FullHistoryOf({"a"}));
    auto history = reader.Read<ChatSubscribedMsg>();
    ASSERT_TRUE(history);
    const auto& got = history->channels.at(0).messages;
    ASSERT_FALSE(got.empty());
    // The forty messages come to 39,670 bytes, while a frame may take a quarter of the peer's
    // queue, 16,384 bytes, so only part of them fits.
    EXPECT_LT(got.size(), std::size_t(s.chatHistoryLength));
    EXPECT_EQ(got.back().substr(0, 2), std::to_string(s.chatHistoryLength - 1)) << "the newest are kept";
    EXPECT_LE(reader.LargestFrame(), s.peerQueueBytes / 4);
    // Seen above zero first, so that the zero awaited below means the history was freed and not
    // that it was never counted.
    EXPECT_TRUE(LimitsWaitFor([&] { return server_->Stats().chatHistoryBytes > 0; }));
  }
  // Both connections closed with the block above, so channel "a" has no subscriber left and goes
  // once the 50 ms grace is over.
  EXPECT_TRUE(LimitsWaitFor([&] {
    RealtimeServerStats stats = server_->Stats();
    return stats.chatChannels == 0 && stats.chatHistoryBytes == 0;
  })) << "the histories of left channels are freed";
  ExpectOthersServed();
}

TEST_F(RealtimeLimits, SpawnsPastTheBudgetAreRefusedAndBigSessionsStayJoinable) {
  RealtimeServerSettings s = Small();
  s.maxObjectsPerPlayer = 20;
  s.maxObjectsPerSession = 30;
  Serve(s);
  constexpr std::size_t kWords = 1000;  // twenty of them are more than a joiner's whole budget
  auto spawnerOwned = Joined(1, "big");
  Member& spawner = *spawnerOwned;
  // Five more than a player may hold: twenty are accepted and five refused, each with a log line
  // of its own.
  for (int i = 0; i < 25; ++i) spawner.client.Spawn(1, spawner.client.LocalPlayer(), 0, std::vector<int32_t>(kWords, i));
  spawner.client.SendChanges();
  EXPECT_TRUE(LimitsWaitFor([&] { return Lines(log_, "refused: the player holds 20 objects") == 5; }));

  Member joiner(Port(), 2, "big");
  auto pump = [&] {
    spawner.Poll();
    joiner.Poll();
  };
  EXPECT_TRUE(PumpUntil(pump, [&] { return joiner.client.Objects().size() == 20; }))
      << "the snapshot comes whole, within the joiner's budget";
  EXPECT_FALSE(joiner.lost);
  // The session already holds 20, so ten of these fit under its cap of 30 and five are refused.
  // The joiner then owns ten, below its own cap of 20, so it is the session's limit that is met
  // here.
  for (int i = 0; i < 15; ++i) joiner.client.Spawn(1, joiner.client.LocalPlayer(), 0, {i});
  EXPECT_TRUE(PumpUntil(pump, [&] { return Lines(log_, "refused: the session holds 30 objects") == 5; }));
  // Going over an object cap costs the spawn, not the connection.
  EXPECT_EQ(server_->Stats().connectionsCut, 0u);
  ExpectOthersServed();
}

TEST_F(RealtimeLimits, SessionPropertiesAreCappedAndSentAsChanges) {
  RealtimeServerSettings s = Small();
  s.maxSessionProperties = 8;
  s.maxPropertyKeyBytes = 32;
  Serve(s);
  auto masterOwned = Joined(1, "props");
  Member& master = *masterOwned;
  Member member(Port(), 2, "props");
  auto pump = [&] {
    master.Poll();
    member.Poll();
  };
  ASSERT_TRUE(PumpUntil(pump, [&] { return member.started; }));
  Properties full;
  for (int i = 0; i < 8; ++i) full[std::string(30, char('a' + i))] = i;
  master.client.UpdateSessionProperties(full);
  ASSERT_TRUE(PumpUntil(pump, [&] { return member.client.Info().Properties() == full; }));

  // A ninth key of only 12 bytes: its length is within the limit, so it is the count that refuses
  // it.
  master.client.UpdateSessionProperties({{"one-too-many", 1}});
  master.client.UpdateSessionProperties({{std::string(33, 'z'), 1}});
  EXPECT_TRUE(LimitsWaitFor([&] { return Lines(log_, "session properties refused") == 2; }));

  uint64_t before = server_->Stats().bytesSent;
  // Refers into full, which must stay unchanged while this is in use; the edit below is made on a
  // copy.
  const std::string& first = full.begin()->first;
  master.client.UpdateSessionProperties({{first, 42}});
  ASSERT_TRUE(PumpUntil(pump, [&] { return member.client.Info().Property(first) == 42; }));
  uint64_t sent = server_->Stats().bytesSent - before;
  Properties expected = full;
  expected[first] = 42;
  // Comparing the whole set also shows that neither refused key got in.
  EXPECT_EQ(member.client.Info().Properties(), expected) << "the change merges into what the member holds";
  SessionInfoRecord record;
  record.properties = expected;
  // The bytes sent to both members together stay below a single copy of the whole set, whose eight
  // keys alone take 240 bytes.
  EXPECT_LT(sent, Encode(SessionUpdatedMsg{record}).size()) << "both members got the change, not the whole set";
  ExpectOthersServed();
}

TEST_F(RealtimeLimits, ConnectionsAreCappedPerAddressAndInAll) {
  RealtimeServerSettings s = Small();
  s.maxConnectionsPerAddress = 3;
  s.maxConnections = 6;
  Serve(s);  // the prober holds one
  // A connect that succeeds proves little, as the kernel completes it before the server accepts.
  // An answer of any kind does, even one that refuses the lobby for want of a token. Waiting for
  // it also fixes the order in which connections are counted.
  auto served = [&](RawPeer& peer) {
    peer.SendMsg(JoinLobbyMsg{"x"});
    return peer.Read<LobbyJoinedMsg>().has_value();
  };
  // Keeps the five connections open: with the prober's they make six, the cap in all. The seventh
  // comes from an address not used before, so only that cap can turn it away.
  std::vector<std::unique_ptr<RawPeer>> in;
  for (const char* from : {"127.0.0.2", "127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.3"}) {
    in.push_back(std::make_unique<RawPeer>(Port(), from));
    EXPECT_TRUE(served(*in.back())) << from;
  }
  RawPeer fourthFromOne(Port(), "127.0.0.2");
  EXPECT_TRUE(fourthFromOne.ClosedByServer());
  RawPeer seventh(Port(), "127.0.0.4");
  EXPECT_TRUE(seventh.ClosedByServer());
  EXPECT_EQ(server_->Stats().connectionsCapped, 2u);
  EXPECT_EQ(Lines(log_, "refused a connection from 127.0.0.2"), 1);
  ExpectOthersServed();
}

// Every case provokes a different cause of a cut, and its cause, peer and session must each appear
// in exactly one log line.
TEST_F(RealtimeLimits, EachCutLogsOneLineWithCausePeerAndSession) {
  RealtimeServerSettings s = Small();
  s.clientTimeout = 600ms;
  s.frameDeadline = 200ms;
  Serve(s);
  struct Case {
    const char* name;
    const char* cause;
    std::function<void(RawPeer&)> attack;
    const char* session;
  };
  const Case cases[] = {
      {"silent", "timed out", [](RawPeer&) {}, nullptr},
      // Any byte used to keep a connection alive: one a tenth of a second never finishes its frame.
      {"slow-loris", "frame deadline passed",
       [](RawPeer& p) {
         p.Write({0xE8, 0x03, 0, 0});
         // A byte every 100 ms keeps well inside the client timeout of 600 ms, so it is the frame
         // deadline of 200 ms that ends this. The loop stops when a write fails after the cut.
         for (int i = 0; i < 100 && p.Write({0}); ++i) std::this_thread::sleep_for(100ms);
       },
       nullptr},
      {"never reads", "send queue overflow",
       [this](RawPeer& p) {
         p.SendMsg(StartOf("busy", 7));
         ASSERT_TRUE(p.Read<StartResultMsg>());
         // The peer has joined and reads no more. The talker owns an object in the same session
         // and calls its proxies, which makes the server queue every call for the peer. Two calls
         // of 60,000 argument elements already exceed the 65,536 bytes a peer may have waiting.
         RawPeer talker(Port());
         talker.SendMsg(StartOf("busy", 8));
         auto started = talker.Read<StartResultMsg>();
         ASSERT_TRUE(started);
         SpawnMsg object;
         object.objectId = (uint32_t(started->localPlayer) << 16) | 1;
         object.words = {0};
         talker.SendMsg(object);
         RpcMsg call;
         call.objectId = object.objectId;
         call.sources = kRoleStateAuthority;
         call.targets = kRoleProxies;
         call.args.assign(60000, 1);
         for (int i = 0; i < 200 && talker.SendMsg(call); ++i) {
         }
       },
       "busy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty log, so that the exact counts below are its own.
    log_.Clear();
    RawPeer peer(Port(), "127.0.0.1", 4096);
    // The attack sleeps or blocks, so it runs beside the wait for the log line. It uses peer by
    // reference and has to be joined before peer goes out of scope.
    std::thread attack([&] { c.attack(peer); });
    EXPECT_TRUE(LimitsWaitFor([&] { return Lines(log_, c.cause) > 0; }));
    attack.join();
    EXPECT_EQ(Lines(log_, c.cause), 1);
    EXPECT_EQ(Lines(log_, peer.LocalName()), 1) << "the line names the peer";
    if (c.session) {
      EXPECT_EQ(Lines(log_, std::string("session \"") + c.session + "\""), 1);
    }
  }
  ExpectOthersServed();
}

// Fills the descriptor table so that the server's accepts fail, then counts the failures over ticks of
// the server's own clock: retrying at once would fail thousands of times meanwhile.
TEST_F(RealtimeLimits, AcceptBacksOffAtTheDescriptorLimit) {
  Serve(Small());
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  rlimit low = old;
  // Lowers the soft limit only. The hard one stays, so the old value can be put back without
  // privileges.
  low.rlim_cur = static_cast<rlim_t>(open + 16);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> fds;
  // Server and test share one process and so one descriptor table: once socket fails here, the
  // server's accept has no descriptor left either. The sockets do not block, so the connects below
  // return at once, and the kernel queues the connections for a server that cannot take them.
  for (int fd; (fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) >= 0;) fds.push_back(fd);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(Port());
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (int fd : fds) connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);

  EXPECT_TRUE(LimitsWaitFor([&] { return server_->Stats().acceptFailures > 0; }));
  // From here until the limit is restored the checks are EXPECTs: an ASSERT would return early and
  // leave the whole process with the low limit.
  RealtimeServerStats at = server_->Stats();
  EXPECT_TRUE(LimitsWaitFor([&] { return server_->Stats().ticks >= at.ticks + 30; }));
  // The difference over about 30 ticks, so failures from before the snapshot do not count.
  uint64_t failures = server_->Stats().acceptFailures - at.acceptFailures;
  for (int fd : fds) close(fd);
  setrlimit(RLIMIT_NOFILE, &old);
  EXPECT_LT(failures, 20u) << "the accept loop waits between failures";
  ExpectOthersServed();
}

}  // namespace
}  // namespace Engine
