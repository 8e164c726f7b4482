// The realtime server under the second round of abuse: each test runs one attack, scaled down to a few
// seconds, while a legitimate user keeps joining a session and chatting, and checks that the user's
// rounds stay quick, a newcomer still gets in, and the memory the server holds stays bounded.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/realtime/AbuseHarness.h"
#include "engine/realtime/PlayerNumbers.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"

namespace Engine {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocators keep freed blocks in quarantine and shadow what every thread touches, so
// the process's size says nothing of what the server holds; its own counters still show.
constexpr bool kResidentTellsHeld = false;
#else
constexpr bool kResidentTellsHeld = true;
#endif

using namespace Realtime;
using namespace std::chrono_literals;

bool AttacksWaitFor(const std::function<bool()>& done) { return PumpUntil([] {}, done, 10s); }

StartGameMsg StartOf(const std::string& session, const std::string& token) {
  StartGameMsg start;
  start.sessionName = session;
  start.token = token;
  return start;
}

// A legitimate round takes a few milliseconds; this is far above it, yet below every time-out the
// attacks used to cause.
constexpr double kSlowestRoundMs = 1000;

class RealtimeAttacks : public ::testing::Test {
 protected:
  RealtimeAttacks() { Debug::SetConsoleEnabled(false); }
  ~RealtimeAttacks() override { Debug::SetConsoleEnabled(true); }

  void Serve(RealtimeServerSettings s) {
    settings_ = s;
    server_ = std::make_unique<RealtimeServer>(s);
    ASSERT_TRUE(server_->Start());
    visitor_ = std::make_unique<Visitor>(server_->Port(), TestToken(9000));
    ASSERT_TRUE(AttacksWaitFor([&] { return visitor_->Rounds() > 0 || visitor_->Failures() > 0; }));
    ASSERT_EQ(visitor_->Failures(), 0);
    residentBefore_ = ResidentBytes();
  }
  uint16_t Port() const { return server_->Port(); }

  // Runs attack(i) on threads of its own, one for each of count attackers, and waits for them.
  static void Attack(int count, const std::function<void(int)>& attack) {
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) threads.emplace_back([&, i] { attack(i); });
    for (auto& t : threads) t.join();
  }

  // After an attack: the legitimate user was never refused or slow, a newcomer still gets in and
  // chats, and the process holds at most memoryBudget more than before the attack.
  void ExpectUsersServed(std::size_t memoryBudget = 32 * 1024 * 1024) {
    EXPECT_EQ(visitor_->Failures(), 0) << "the visitor was refused, cut or not answered";
    EXPECT_LT(visitor_->Slowest(), kSlowestRoundMs);
    Visitor fresh(Port(), TestToken(9001), "newcomers");
    EXPECT_TRUE(AttacksWaitFor([&] { return fresh.Rounds() >= 3 || fresh.Failures() > 0; }));
    EXPECT_EQ(fresh.Failures(), 0);
    std::size_t resident = ResidentBytes();
    std::size_t grown = resident > residentBefore_ ? resident - residentBefore_ : 0;
    if (kResidentTellsHeld) {
      EXPECT_LE(grown, memoryBudget) << "bytes the attack left held";
    }
    RealtimeServerStats stats = server_->Stats();
    std::printf("  visitor: %d rounds, slowest %.1f ms; memory grown %zu KB; token checks %llu, cached %zu (%zu bytes)\n",
                visitor_->Rounds(), visitor_->Slowest(), grown / 1024,
                static_cast<unsigned long long>(stats.tokenChecks), stats.tokenCacheEntries, stats.tokenCacheBytes);
  }

  RealtimeServerSettings settings_;
  std::unique_ptr<RealtimeServer> server_;
  std::unique_ptr<Visitor> visitor_;
  std::size_t residentBefore_ = 0;
};

// Presents made-up tokens, a join and a leave each, reconnecting whenever the server cuts it; answers
// the slowest refusal in milliseconds.
double PresentMadeUpTokens(uint16_t port, const std::string& from, int count, std::size_t tokenBytes) {
  std::string padding(tokenBytes > 16 ? tokenBytes - 16 : 0, 'm');
  auto peer = std::make_unique<RawPeer>(port, from.c_str());
  double slowest = 0;
  for (int n = 0; n < count; ++n) {
    StartGameMsg start = StartOf("anywhere", padding + from + "-" + std::to_string(n));
    auto began = std::chrono::steady_clock::now();
    bool answered = peer->SendMsg(start) && peer->Read<StartResultMsg>();
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    if (!answered) {
      peer = std::make_unique<RawPeer>(port, from.c_str());
      continue;
    }
    peer->SendMsg(LeaveSessionMsg{});
  }
  return slowest;
}

std::string AddressOf(int i) { return "127.0.2." + std::to_string(1 + i); }

// Tens of thousands of made-up tokens fill the token cache; each answer kept used to walk all the others
// under the lock that every check takes, and newcomers' checks waited behind the walks.
TEST_F(RealtimeAttacks, AFloodOfMadeUpTokensLeavesJoinsQuick) {
  Serve(TestServerSettings());
  {
    Newcomers newcomers(Port(), 20000);
    std::atomic<double> slowest{0};
    Attack(16, [&](int i) {
      double mine = PresentMadeUpTokens(Port(), AddressOf(i), 1000, 48);
      for (double seen = slowest; mine > seen && !slowest.compare_exchange_weak(seen, mine);) {
      }
    });
    std::printf("  slowest refusal of a made-up token %.1f ms, slowest newcomer %.1f ms\n", slowest.load(),
                newcomers.Slowest());
    EXPECT_LT(slowest, kSlowestRoundMs) << "even the attackers are answered at the usual pace";
    EXPECT_GT(newcomers.Joined(), 0);
    EXPECT_EQ(newcomers.Refused(), 0);
    EXPECT_LT(newcomers.Slowest(), kSlowestRoundMs);
  }
  ExpectUsersServed();
}

// Tokens of 60 KB, which no backend issues, used to be kept: each connection that presented them
// left megabytes behind.
TEST_F(RealtimeAttacks, LongMadeUpTokensAreNotKept) {
  Serve(TestServerSettings());
  Attack(16, [&](int i) { PresentMadeUpTokens(Port(), AddressOf(i), 100, 60 * 1024); });
  EXPECT_EQ(server_->Stats().tokenChecks, 1u) << "only the visitor's token went to the backend";
  ExpectUsersServed(16 * 1024 * 1024);
}

// Join-and-leave pairs sent without waiting for the answers used to become as many backend requests,
// and legitimate joins found the waiting checks full or timed out behind them.
TEST_F(RealtimeAttacks, TokenChecksAreLimitedPerConnectionAndAddress) {
  RealtimeServerSettings s = TestServerSettings();
  s.tokenCheckThreads = 2;
  s.tokenCheckTimeout = 500ms;
  s.tokenChecksPerAddress = 40;
  s.verifyToken = [](const std::string& token) {
    // A backend that takes a millisecond for each answer.
    std::this_thread::sleep_for(1ms);
    return CheckTestToken(token);
  };
  Serve(s);
  {
    Newcomers newcomers(Port(), 20000);
    Attack(4, [&](int i) {
      std::string from = AddressOf(i);
      for (int round = 0; round < 3; ++round) {
        RawPeer peer(Port(), from.c_str());
        std::vector<uint8_t> pairs;
        for (int n = 0; n < 1000; ++n) {
          auto join = Encode(StartOf("anywhere", from + "-" + std::to_string(round) + "-" + std::to_string(n)));
          auto leave = Encode(LeaveSessionMsg{});
          pairs.insert(pairs.end(), join.begin(), join.end());
          pairs.insert(pairs.end(), leave.begin(), leave.end());
        }
        peer.Write(pairs);
        peer.ClosedByServer();
      }
    });
    EXPECT_TRUE(AttacksWaitFor([&] { return newcomers.Joined() + newcomers.Refused() >= 10; }));
    EXPECT_EQ(newcomers.Refused(), 0) << "legitimate joins during the attack";
    EXPECT_LT(newcomers.Slowest(), kSlowestRoundMs);
  }
  RealtimeServerStats stats = server_->Stats();
  EXPECT_LE(stats.tokenChecks, 4u * 40 + 100) << "each attacker within its address's budget";
  EXPECT_GE(stats.connectionsCut, 4u) << "a connection whose tokens keep failing is cut";
  ExpectUsersServed();
}

// A peer in a session, as a bare connection; its first object's id carries its slot.
struct Player {
  Player(uint16_t port, const std::string& session, int32_t user) : peer(port) {
    peer.SendMsg(StartOf(session, TestToken(user)));
    if (auto started = peer.Read<StartResultMsg>(); started && started->ok) number = started->localPlayer;
  }
  uint32_t ObjectId(uint32_t n) const { return (uint32_t(PlayerNumbers::SlotOf(number)) << 16) | n; }
  void Spawn(uint32_t id, uint8_t flags) {
    SpawnMsg spawn;
    spawn.objectId = id;
    spawn.flags = flags;
    spawn.words = {1, 2, 3};
    peer.SendMsg(spawn);
  }
  RawPeer peer;
  int32_t number = -1;
};

// Players who spawn a master-client object and leave used to leave it with nobody: the master could
// neither update nor despawn it, and a few rounds filled the session so that newcomers' spawns were
// refused without a word.
TEST_F(RealtimeAttacks, ObjectsOfALeaverGoToTheMasterOrAway) {
  RealtimeServerSettings s = TestServerSettings();
  s.maxObjectsPerSession = 10;
  Serve(s);
  Player master(Port(), "orphans", 1);
  ASSERT_GE(master.number, 0);
  constexpr int kRounds = 16;
  for (int r = 0; r < kRounds; ++r) {
    Player leaver(Port(), "orphans", 100 + r);
    ASSERT_GE(leaver.number, 0);
    leaver.Spawn(leaver.ObjectId(1), kSpawnMasterClientObject);
    leaver.Spawn(leaver.ObjectId(2), 0);
    leaver.peer.SendMsg(LeaveSessionMsg{});
    SCOPED_TRACE(r);
    // The plain object goes with its spawner; the master-client one is the master's now.
    bool despawned = false, handed = false;
    while (!despawned || !handed) {
      auto frame = master.peer.ReadOneOf({MessageType::Despawned, MessageType::AuthorityChanged});
      ASSERT_TRUE(frame) << "the master is told what became of the leaver's objects";
      if (frame->first == MessageType::Despawned) {
        DespawnedMsg gone;
        ASSERT_TRUE(Decode(frame->second, gone).ok());
        despawned = despawned || gone.objectId == leaver.ObjectId(2);
        continue;
      }
      AuthorityChangedMsg moved;
      ASSERT_TRUE(Decode(frame->second, moved).ok());
      EXPECT_EQ(moved.objectId, leaver.ObjectId(1));
      EXPECT_EQ(moved.stateAuthority, master.number);
      handed = true;
    }
    // The master holds it now, and may end it.
    if (r % 2) master.peer.SendMsg(DespawnMsg{{leaver.ObjectId(1)}});
  }

  Player newcomer(Port(), "orphans", 500);
  for (uint32_t n = 1; n <= 3; ++n) newcomer.Spawn(newcomer.ObjectId(n), 0);
  // The eight master-client objects of the even rounds are the master's now and the session holds
  // ten: the newcomer's third spawn is refused, and it is told.
  auto refused = newcomer.peer.Read<DespawnedMsg>();
  ASSERT_TRUE(refused) << "a refused spawn is told to its sender";
  EXPECT_EQ(refused->objectId, newcomer.ObjectId(3));
  ExpectUsersServed();
}

// A chat connection as the user of the token.
std::unique_ptr<RawPeer> ChatAs(uint16_t port, int32_t user) {
  auto peer = std::make_unique<RawPeer>(port);
  ChatConnectMsg connect;
  connect.token = TestToken(user);
  peer->SendMsg(connect);
  auto connected = peer->Read<ChatConnectedMsg>();
  EXPECT_TRUE(connected && connected->ok);
  return peer;
}

// How many of the channels the subscription got.
int Subscribed(RawPeer& peer, std::vector<std::string> channels) {
  ChatSubscribeMsg subscribe;
  subscribe.channels = std::move(channels);
  peer.SendMsg(subscribe);
  auto reply = peer.Read<ChatSubscribedMsg>();
  EXPECT_TRUE(reply);
  int ok = 0;
  if (reply)
    for (const auto& c : reply->channels) ok += c.ok;
  return ok;
}

// One user used to be able to take all but one of the server's channels, so that nobody else could
// make one, not even their own private channel.
TEST_F(RealtimeAttacks, ChatChannelsAreSharedAmongUsers) {
  Serve(TestServerSettings());
  auto hog = ChatAs(Port(), 66);
  int taken = 0;
  for (int call = 0; call < 4; ++call) {
    std::vector<std::string> names;
    for (int i = 0; i < 250; ++i) names.push_back("hog-" + std::to_string(call * 250 + i));
    taken += Subscribed(*hog, names);
  }
  EXPECT_EQ(taken, settings_.chatMaxChannelsPerUser);
  auto other = ChatAs(Port(), 67);
  EXPECT_EQ(Subscribed(*other, {"meeting", "private_channel67"}), 2) << "the others still make channels";
  ExpectUsersServed();
}

// A voice connection in the room as the user of the token; answers whether it got in.
bool VoiceJoins(uint16_t port, int32_t user, const std::string& room, std::unique_ptr<RawPeer>& peer) {
  peer = std::make_unique<RawPeer>(port);
  VoiceConnectMsg connect;
  connect.token = TestToken(user);
  peer->SendMsg(connect);
  auto connected = peer->Read<VoiceConnectedMsg>();
  if (!connected || !connected->ok) return false;
  peer->SendMsg(VoiceJoinRoomMsg{room});
  auto answer = peer->ReadOneOf({MessageType::VoiceJoined, MessageType::VoiceJoinFailed});
  return answer && answer->first == MessageType::VoiceJoined;
}

// A user the session refused used to read its chat and hear its voice all the same, through the
// channel and the room named after it. Clients subscribe and join before their session join is
// through, so both admit anyone; what they carry goes to the session's members only.
TEST_F(RealtimeAttacks, ASessionsChatAndVoiceAreItsMembersOnly) {
  Serve(TestServerSettings());
  Player master(Port(), "club", 1);
  ASSERT_GE(master.number, 0);
  master.peer.SendMsg(SetSessionOpenMsg{false});
  ASSERT_TRUE(master.peer.Read<SessionUpdatedMsg>());
  Player outsider(Port(), "club", 2);
  EXPECT_LT(outsider.number, 0) << "the closed session refuses the outsider";

  auto memberChat = ChatAs(Port(), 1);
  auto outsiderChat = ChatAs(Port(), 2);
  EXPECT_EQ(Subscribed(*memberChat, {"club", "square"}), 2);
  EXPECT_EQ(Subscribed(*outsiderChat, {"club", "square"}), 2);
  outsiderChat->SendMsg(ChatPublishMsg{"club", "let me in"});
  EXPECT_EQ(Subscribed(*outsiderChat, {"after"}), 1);  // answered once the publish was handled
  memberChat->SendMsg(ChatPublishMsg{"club", "members only"});
  memberChat->SendMsg(ChatPublishMsg{"square", "for all"});
  // Each reads what reaches it in order: the outsider gets nothing of the session's channel.
  auto first = outsiderChat->Read<ChatMessagesMsg>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->channel, "square") << "the outsider reads the session's chat";
  auto mine = memberChat->Read<ChatMessagesMsg>();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->messages, std::vector<std::string>{"members only"}) << "nor writes in it";

  std::unique_ptr<RawPeer> memberVoice, secondVoice, outsiderVoice, laterVoice;
  ASSERT_TRUE(VoiceJoins(Port(), 1, "club", memberVoice));
  EXPECT_FALSE(VoiceJoins(Port(), 1, "club", secondVoice)) << "one connection of a user in a room";
  ASSERT_TRUE(VoiceJoins(Port(), 2, "club", outsiderVoice));
  VoiceFrameMsg voice;
  voice.packet = {1, 2, 3};
  memberVoice->SendMsg(voice);
  ASSERT_TRUE(VoiceJoins(Port(), 3, "club", laterVoice));
  auto heard = outsiderVoice->ReadOneOf({MessageType::VoiceFrameRelay, MessageType::VoiceMemberJoined});
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->first, MessageType::VoiceMemberJoined) << "the outsider hears the session";
  ExpectUsersServed();
}

// A lobby member as a bare connection; answers whether the server let it in.
bool JoinsLobby(RawPeer& peer, const std::string& lobby, const std::string& token) {
  peer.SendMsg(JoinLobbyMsg{lobby, token});
  auto joined = peer.Read<LobbyJoinedMsg>();
  return joined && joined->ok;
}

// Sessions with names of 60 KB made the list too big for any member to hold, and a master toggling its
// session open and shut sent every member the whole list on every tick.
TEST_F(RealtimeAttacks, LobbyListsAreBoundedAndSentAsChanges) {
  Serve(TestServerSettings());
  RawPeer anonymous(Port());
  EXPECT_FALSE(JoinsLobby(anonymous, "plaza", "")) << "a lobby's list needs a verified token";

  StartGameMsg huge = StartOf(std::string(60 * 1024, 'n'), TestToken(40));
  huge.lobbyName = "plaza";
  RawPeer hugeStarter(Port());
  hugeStarter.SendMsg(huge);
  auto refused = hugeStarter.Read<StartResultMsg>();
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok) << "a session name of 60 KB";

  std::vector<std::unique_ptr<RawPeer>> hosts;
  for (int i = 0; i < 40; ++i) {
    StartGameMsg start = StartOf("room-" + std::to_string(i) + std::string(200, 'r'), TestToken(100 + i));
    start.lobbyName = "plaza";
    hosts.push_back(std::make_unique<RawPeer>(Port()));
    hosts.back()->SendMsg(start);
    ASSERT_TRUE(hosts.back()->Read<StartResultMsg>());
  }
  constexpr int kMembers = 4;
  std::vector<std::unique_ptr<RawPeer>> members;
  for (int i = 0; i < kMembers; ++i) {
    members.push_back(std::make_unique<RawPeer>(Port()));
    ASSERT_TRUE(JoinsLobby(*members.back(), "plaza", TestToken(200 + i)));
    ASSERT_TRUE(members.back()->Read<SessionListMsg>());
  }

  uint64_t sentBefore = server_->Stats().bytesSent;
  auto began = std::chrono::steady_clock::now();
  RawPeer& toggler = *hosts.front();
  for (int i = 0; i < 3000; ++i) toggler.SendMsg(SetSessionOpenMsg{i % 2 == 1});
  toggler.SendMsg(SetSessionOpenMsg{false});
  // The last change reaches the members, as a change of the one session.
  for (auto& member : members) {
    std::optional<SessionListChangedMsg> change;
    do {
      change = member->Read<SessionListChangedMsg>();
      ASSERT_TRUE(change);
    } while (change->updated.empty() || change->updated.back().isOpen);
    EXPECT_EQ(change->updated.size(), 1u);
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  uint64_t sent = server_->Stats().bytesSent - sentBefore;
  // The toggler's own updates come on top of the members' budget.
  double budget = kMembers * settings_.lobbyListBytesPerSecond * (seconds + 1) + 3001 * 512;
  EXPECT_LE(double(sent), budget) << "bytes sent while one session toggled, in " << seconds << " s";
  ExpectUsersServed();
}

// Each refused publish used to log the whole channel name: one connection wrote gigabytes of log, and a
// newline in the name made the rest of it read as a line of its own.
TEST_F(RealtimeAttacks, RefusalLogsAreShortEscapedAndRateLimited) {
  Serve(TestServerSettings());
  LogCapture log;
  auto chat = ChatAs(Port(), 77);
  const std::string forged = "lounge\n[Error] RealtimeServer: forged" + std::string(4000, 'x');
  std::vector<uint8_t> flood;
  for (int i = 0; i < 2000; ++i) {
    auto frame = Encode(ChatPublishMsg{forged, "hi"});
    flood.insert(flood.end(), frame.begin(), frame.end());
  }
  chat->Write(flood);
  // Answered after the flood: the server has read all of it.
  EXPECT_EQ(Subscribed(*chat, {"after"}), 1);
  int lines = 0;
  for (const LogEntry& e : log.Entries()) {
    if (e.message.find("forged") == std::string::npos) continue;
    ++lines;
    EXPECT_EQ(e.message.find('\n'), std::string::npos) << "a line break from the peer";
    EXPECT_LT(e.message.size(), 300u);
  }
  EXPECT_GE(lines, 1);
  EXPECT_LE(lines, 20) << "lines one connection caused at once";
  ExpectUsersServed();
}

}  // namespace
}  // namespace Engine
