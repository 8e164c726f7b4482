/*
 * Runs a realtime server against a dev backend over HTTP and checks who gets in with which token,
 * and what is reported when somebody is turned away. The fixture starts the backend for each test;
 * the test then calls StartServer and connects through Joiner, ChatUser, a voice client or a raw
 * peer. The test thread pumps the clients itself, in PumpUntil loops that wait up to five seconds.
 * Valid tokens come from the backend's issuing hook, which sets the user and, where a test needs
 * it, the lifetime.
 */
#include "apps/realtime-server/BackendTokenVerifier.h"

#include <gtest/gtest.h>

#include <memory>

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "apps/devbackend/DevBackend.h"
#include "engine/core/Log.h"
#include "engine/realtime/AbuseHarness.h"
#include "engine/realtime/ChatClient.h"
#include "engine/realtime/RealtimeServer.h"
#include "engine/realtime/RealtimeTesting.h"
#include "engine/realtime/SessionClient.h"
#include "engine/realtime/VoiceClient.h"

namespace Plimora::Realtime {
namespace {

using namespace std::chrono_literals;
using Engine::Realtime::PumpUntil;

constexpr const char* kIntrospect = "Realtime/IntrospectToken";

// A session client that records how its join ended: started stays 0 until the answer, then becomes
// 1 for admitted or -1 for refused, with the reason and text beside it. Nothing resets it, so each
// join needs a new Joiner.
struct Joiner : Engine::Realtime::SessionEvents {
  explicit Joiner(uint16_t port) : client({"127.0.0.1", port, 2000ms, 10000ms, 5000ms}) {}
  void OnStarted(bool ok, Engine::ShutdownReason r, const std::string& e) override {
    started = ok ? 1 : -1;
    reason = r;
    error = e;
  }
  bool Join(const std::string& token, const std::string& session = "town") {
    Engine::Realtime::StartGameMsg m;
    m.sessionName = session;
    m.token = token;
    client.Start(m);
    // True means that an answer came within five seconds, not that the join was admitted; callers
    // look at started for that.
    return PumpUntil([&] { client.Poll(*this); }, [&] { return started != 0; }, 5000ms);
  }
  Engine::Realtime::SessionClient client;
  int started = 0;
  Engine::ShutdownReason reason = Engine::ShutdownReason::Ok;
  std::string error;
};

// A chat client that is its own listener and keeps only the last debug text, where the tests look
// for the refusal. The other callbacks are empty because the outcome is read from State().
struct ChatUser : Engine::IChatClientListener {
  explicit ChatUser(uint16_t port) : client(*this, {"127.0.0.1", port}) {}
  void DebugReturn(Engine::LogType, const std::string& m) override { lastError = m; }
  void OnDisconnected() override {}
  void OnConnected() override {}
  void OnChatStateChange(Engine::ChatState) override {}
  void OnGetMessages(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&) override {}
  void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {}
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}
  // The state the connect settles in.
  Engine::ChatState Connect(const std::string& user, const std::string& token) {
    client.Connect("plimora-chat", "1.0", {user, token});
    // If five seconds pass first, the state returned is still ConnectingToFrontEnd and the
    // caller's comparison fails.
    PumpUntil([&] { client.Service(); }, [&] { return client.State() != Engine::ChatState::ConnectingToFrontEnd; },
              5000ms);
    return client.State();
  }
  Engine::ChatClient client;
  std::string lastError;
};

// The realtime server wired to a dev backend over HTTP, as scripts/run starts them.
class BackendTokenVerifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend.LoadProfile(Dev::DevBackend::DefaultProfileFolder()));
    ASSERT_TRUE(backend.Start());
  }
  void StartServer(std::chrono::milliseconds timeout = 2000ms) {
    Engine::RealtimeServerSettings s;
    s.tokenCheckTimeout = timeout;
    // One timeout bounds both the server's wait for a check and the verifier's HTTP steps, so a
    // test that shortens it shortens the two together.
    s.verifyToken = BackendTokenVerifier(backend.BaseUrl(), timeout);
    server = std::make_unique<Engine::RealtimeServer>(s);
    ASSERT_TRUE(server->Start());
  }
  void TearDown() override {
    backend.Stop();  // first: a held reply lets the verifier's worker go
    server.reset();
  }

  Dev::DevBackend backend;
  std::unique_ptr<Engine::RealtimeServer> server;
};

TEST_F(BackendTokenVerifierTest, JoinsGoThroughOnlyWithATokenTheBackendVouchesFor) {
  StartServer();
  struct Case {
    const char* name;
    std::string token;
    const char* refusal;  // null: admitted
  } cases[] = {
      {"valid", backend.TEST_IssueToken(1001), nullptr},
      {"missing", "", "no access token"},
      {"expired", backend.TEST_IssueToken(1002, 0s), "expired"},
      {"unknown", "never-issued", "unknown"},
  };
  // A lifetime of 0s makes the third token expired from the start, while the fourth was never
  // issued, so both kinds of refusal by the backend are covered.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture log;
    Joiner joiner(server->Port());
    ASSERT_TRUE(joiner.Join(c.token));
    if (!c.refusal) {
      EXPECT_EQ(joiner.started, 1);
      // Join sets no user number itself, so 1001 has to come through the token.
      EXPECT_EQ(joiner.client.UserOf(joiner.client.LocalPlayer()), 1001);
      continue;
    }
    EXPECT_EQ(joiner.started, -1);
    EXPECT_EQ(joiner.reason, Engine::ShutdownReason::AuthenticationFailed);
    EXPECT_NE(joiner.error.find(c.refusal), std::string::npos) << joiner.error;
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "(token <redacted>)"));
    // The warning carries the placeholder, and no captured entry may carry the token itself. An
    // empty token is skipped, because an empty string is found in any text.
    for (const auto& e : log.Entries())
      if (!c.token.empty()) {
        EXPECT_EQ(e.message.find(c.token), std::string::npos) << e.message;
      }
  }
}

TEST_F(BackendTokenVerifierTest, ABackendThatDoesNotAnswerRefusesTheJoinInTime) {
  StartServer(300ms);
  // The scripted answer would admit user 7 but is held for 30 s against a timeout of 300 ms, so a
  // refusal shows that the wait was cut short.
  backend.Script(kIntrospect, Dev::Reply::Document({{"active", true}, {"userSeqNo", 7}}).WithDelay(30s));
  Joiner joiner(server->Port());
  auto asked = std::chrono::steady_clock::now();
  ASSERT_TRUE(joiner.Join(backend.TEST_IssueToken(7)));
  EXPECT_EQ(joiner.started, -1);
  EXPECT_EQ(joiner.reason, Engine::ShutdownReason::BackendNoAnswer) << "a retry, not a new sign-in";
  EXPECT_NE(joiner.error.find("in time"), std::string::npos) << joiner.error;
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 4s) << "refused by the time-out, not by the held reply";
}

TEST_F(BackendTokenVerifierTest, ChatAndVoiceConnectOnlyAsTheUserOfTheToken) {
  StartServer();
  std::string token = backend.TEST_IssueToken(1001);
  {
    // The three differ only in what they claim: real pairs the token with its own user, anonymous
    // brings no token, and impostor names 1002 with a token issued to 1001.
    ChatUser real(server->Port()), anonymous(server->Port()), impostor(server->Port());
    EXPECT_EQ(real.Connect("1001", token), Engine::ChatState::ConnectedToFrontEnd);
    EXPECT_EQ(anonymous.Connect("1001", ""), Engine::ChatState::Disconnected);
    EXPECT_EQ(anonymous.client.DisconnectedCause(), Engine::ChatDisconnectCause::InvalidAuthentication);
    EXPECT_NE(anonymous.lastError.find("no access token"), std::string::npos) << anonymous.lastError;
    EXPECT_EQ(impostor.Connect("1002", token), Engine::ChatState::Disconnected);
    EXPECT_NE(impostor.lastError.find("not the one the access token names"), std::string::npos);
  }
  struct Case {
    const char* name;
    std::string token;
    Engine::VoiceClientState settles;
  } voices[] = {{"with the token", token, Engine::VoiceClientState::ConnectedToMaster},
                {"without a token", "", Engine::VoiceClientState::Disconnected}};
  // Both cases claim user 1001, so the token alone decides where the voice client settles.
  for (const Case& c : voices) {
    SCOPED_TRACE(c.name);
    Engine::IVoiceClientCallbacks callbacks;
    Engine::VoiceClient voice(callbacks);
    voice.ConnectUsingSettings({"plimora-voice", "1.0", {"127.0.0.1", server->Port()}, "1001", c.token});
    ASSERT_TRUE(PumpUntil([&] { voice.Service(); },
                          [&] { return voice.State() != Engine::VoiceClientState::ConnectingToMaster; }, 5000ms));
    EXPECT_EQ(voice.State(), c.settles);
    if (c.token.empty()) {
      EXPECT_EQ(voice.DisconnectedCause(), Engine::DisconnectCause::InvalidAuthentication);
    }
  }
}

TEST_F(BackendTokenVerifierTest, AReconnectStormAsksTheBackendOnce) {
  StartServer();
  std::string token = backend.TEST_IssueToken(1001);
  // Each user is destroyed at the end of its pass, so the five connects follow one another as
  // reconnects. A single backend request afterwards means that the four later ones were served
  // from the kept answer.
  for (int i = 0; i < 5; ++i) {
    ChatUser user(server->Port());
    ASSERT_EQ(user.Connect("1001", token), Engine::ChatState::ConnectedToFrontEnd);
  }
  EXPECT_EQ(backend.Requests(kIntrospect).size(), 1u);
  EXPECT_EQ(server->Stats().tokenChecks, 1u);
}

// The backend's answer is kept for a while, but a token that has ended since no longer gets anyone in.
TEST_F(BackendTokenVerifierTest, AKeptAnswerEndsWithItsToken) {
  StartServer();
  std::string token = backend.TEST_IssueToken(1001, 2s);
  // Read after the issue, so that the token's end is no later than two seconds from here.
  auto issued = std::chrono::system_clock::now();
  Joiner first(server->Port());
  ASSERT_TRUE(first.Join(token, "before"));
  EXPECT_EQ(first.started, 1);
  // The event waited for is the token's end on the backend's clock.
  while (std::chrono::system_clock::now() < issued + 2s) std::this_thread::sleep_for(20ms);
  // The first join has left a kept answer for this token, so a refusal here shows that the token's
  // own end is honoured as well as the cache time.
  Joiner late(server->Port());
  ASSERT_TRUE(late.Join(token, "after"));
  EXPECT_EQ(late.started, -1) << "joined with a token the backend had expired";
  EXPECT_NE(late.error.find("expired"), std::string::npos) << late.error;
}

// Another process that opens connections to the port until its count is reached or the server stops
// taking them, says so on ready, and holds them until done is closed.
pid_t HoldConnections(uint16_t port, int count, const int (&ready)[2], const int (&done)[2]) {
  pid_t child = fork();
  // The parent gets the child's id, or -1 if the fork failed; everything below runs in the child.
  if (child != 0) return child;
  close(ready[0]);
  // The child must drop its copy of this write end: while it held one, its read below would not
  // see end of file when the parent closes its own.
  close(done[1]);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (int i = 0; i < count; ++i) {
    // No descriptor is closed in this loop, since the connections must stay up until the process
    // exits and the kernel closes them.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) break;
  }
  char byte = 1;
  (void)!write(ready[1], &byte, 1);
  (void)!read(done[0], &byte, 1);
  // _exit skips the exit handlers and static destructors inherited from the test process, and does
  // not flush its copied output buffers a second time.
  _exit(0);
}

// Peers used to take every descriptor, so that the checker could not open its connection to the
// backend and a peer already connected could not join.
TEST_F(BackendTokenVerifierTest, PeersLeaveDescriptorsForTheBackendChecks) {
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  // The limit is set relative to what is already open, which leaves about 120 free slots however
  // many the test runner holds: with 10 open, the soft limit becomes 130.
  auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  rlimit low = old;
  low.rlim_cur = static_cast<rlim_t>(open + 120);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  // Started after the limit is lowered, so that the server runs under it from the beginning.
  StartServer();
  // Connected before the flood, joining after it.
  Engine::Realtime::RawPeer peer(server->Port());
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  // The child inherits the lowered limit together with the open descriptors, so 400 is a ceiling
  // it does not reach.
  pid_t child = HoldConnections(server->Port(), 400, ready, done);
  char byte = 0;
  // Blocks until the child has finished opening connections, so that the join below is sent with
  // the flood in place.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  // The server has met its limit once it turns connections away or fails to accept them.
  EXPECT_TRUE(PumpUntil([] {}, [&] { return server->Stats().connectionsCapped + server->Stats().acceptFailures > 0; },
                        5000ms));
  Engine::Realtime::StartGameMsg start;
  start.sessionName = "town";
  start.token = backend.TEST_IssueToken(1001);
  peer.SendMsg(start);
  auto started = peer.Read<Engine::Realtime::StartResultMsg>();
  // Closing the write end ends the child's read and with it the process; calling waitpid before
  // this would block for good.
  close(done[1]);
  waitpid(child, nullptr, 0);
  for (int fd : {ready[0], ready[1], done[0]}) close(fd);
  // The limit belongs to the whole process, so it is put back before the assertion, where a
  // failure returns early and would leave later tests under it.
  setrlimit(RLIMIT_NOFILE, &old);
  ASSERT_TRUE(started);
  EXPECT_TRUE(started->ok) << started->error;
}

}  // namespace
}  // namespace Plimora::Realtime
