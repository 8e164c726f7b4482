#include "engine/realtime/RealtimeServer.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/realtime/ChatHost.h"
#include "engine/realtime/FramedSocket.h"
#include "engine/realtime/PeerLog.h"
#include "engine/realtime/PeerTable.h"
#include "engine/realtime/SessionHost.h"
#include "engine/realtime/VoiceHost.h"

namespace Engine {

using namespace Realtime;

namespace {

// The largest reply the server builds in one frame: within the client's frame limit, and small enough
// that a peer's budget holds a few of them.
std::size_t ReplyBytesOf(const RealtimeServerSettings& s) {
  return std::min<std::size_t>(kMaxServerFrame - 1024, s.peerQueueBytes / 4);
}

ServerSession::Limits SessionLimitsOf(const RealtimeServerSettings& s) {
  ServerSession::Limits l;
  l.objects = {s.maxObjectsPerPlayer, s.maxWordsPerPlayer, s.maxObjectsPerSession, s.maxWordsPerSession};
  l.maxProperties = s.maxSessionProperties;
  l.maxPropertyKeyBytes = s.maxPropertyKeyBytes;
  l.frameBytes = ReplyBytesOf(s);
  return l;
}

// The connections the descriptor limit leaves room for, after those open now and a reserve for the
// token checker's own connections: a server whose peers took every descriptor could verify nobody.
int32_t ConnectionsThatFit(const RealtimeServerSettings& s) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return s.maxConnections;
  std::error_code ec;
  long open = std::distance(std::filesystem::directory_iterator("/proc/self/fd", ec), {});
  long reserve = 2L * std::max(1, s.tokenCheckThreads) + 32;
  long room = static_cast<long>(limit.rlim_cur) - open - reserve;
  if (room >= s.maxConnections) return s.maxConnections;
  Debug::LogWarning("RealtimeServer: the open-file limit of " + std::to_string(limit.rlim_cur) + " leaves room for " +
                    std::to_string(std::max(1L, room)) + " connections");
  return static_cast<int32_t>(std::max(1L, room));
}

TokenGate::Settings GateSettingsOf(const RealtimeServerSettings& s) {
  TokenGate::Settings g;
  g.verify = s.verifyToken;
  g.timeout = s.tokenCheckTimeout;
  g.cacheTime = s.tokenCacheTime;
  g.threads = s.tokenCheckThreads;
  g.maxTokenBytes = s.maxTokenBytes;
  g.maxPending = s.maxPendingTokenChecks;
  g.cache = {s.tokenCacheEntries, s.tokenCacheBytes};
  return g;
}

}  // namespace

// Everything that lives on the server thread: the acceptor, the peers and the three hosts.
class RealtimeServer::Core : public PeerSender {
 public:
  explicit Core(const RealtimeServerSettings& s)
      : settings_(s),
        peers_({s.maxConnections, s.maxConnectionsPerAddress, s.peerQueueBytes, s.totalQueueBytes, s.clientTimeout,
                s.frameDeadline}),
        tokens_(GateSettingsOf(s), [this](std::function<void()> fn) { asio::post(io_, std::move(fn)); }),
        tokenLimits_({s.tokenChecksPerConnection, s.tokenChecksPerAddress, s.failedTokensToCut}, tokens_,
                     [this](PeerId peer) { return peers_.AddressOf(peer); },
                     [this](PeerId peer, const std::string& why) { Cut(peer, why); }),
        sessions_({s.tickRate, s.defaultMaxPlayers, s.allowSameUserTwice, SessionLimitsOf(s), s.maxSessionNameBytes,
                   s.lobbyListBytesPerSecond},
                  *this, tokenLimits_),
        chat_({s.chatAppId, s.chatHistoryLength, s.chatMaxChannels, s.chatMaxChannelsPerUser, s.chatMaxMessageBytes,
               s.chatEmptyChannelGrace, ReplyBytesOf(s), MembersOnly()},
              *this, tokenLimits_),
        voice_({s.voiceAppId, MembersOnly()}, *this, tokenLimits_) {}

  bool Bind(std::string& error) {
    asio::error_code ec;
    auto address = asio::ip::make_address(settings_.address, ec);
    if (ec) {
      error = "bad address " + settings_.address;
      return false;
    }
    asio::ip::tcp::endpoint endpoint(address, settings_.port);
    acceptor_.open(endpoint.protocol(), ec);
    if (!ec) acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    port_ = acceptor_.local_endpoint().port();
    return true;
  }

  void Run() {
    pthread_getcpuclockid(pthread_self(), &cpuClock_);
    hasClock_ = true;
    Accept();
    ScheduleTick(std::chrono::steady_clock::now());
    io_.run();
  }

  void StopFromAnyThread() {
    asio::post(io_, [this] {
      asio::error_code ec;
      acceptor_.close(ec);
      tick_.cancel();
      acceptRetry_.cancel();
      peers_.CloseAll("server stopping");
      io_.stop();
    });
  }

  void Send(PeerId peer, SharedFrame frame) override {
    if (!peers_.Has(peer)) return;
    bytesSent_ += frame->size();
    peers_.Send(peer, std::move(frame));
  }
  std::size_t Queued(PeerId peer) const override { return peers_.Queued(peer); }
  bool Reserve(PeerId peer, std::size_t bytes) override { return peers_.Reserve(peer, bytes); }
  void Warn(PeerId peer, const std::string& line) override { log_.Warn(peer, line); }

  template <class Fn>
  void RunOnServer(Fn fn) {
    std::promise<void> done;
    asio::post(io_, [&] {
      fn();
      done.set_value();
    });
    done.get_future().wait();
  }

  RealtimeServerStats Stats() const {
    RealtimeServerStats s;
    s.ticks = ticks_;
    s.framesReceived = framesReceived_;
    s.bytesSent = bytesSent_;
    s.connectionsRefused = refused_;
    s.connectionsCut = cut_;
    s.connectionsCapped = peers_.Capped();
    s.acceptFailures = acceptFailures_;
    s.queuedBytes = peers_.QueuedTotal();
    s.peakQueuedBytes = peers_.PeakQueued();
    s.chatChannels = chatChannels_;
    s.chatHistoryBytes = chatBytes_;
    s.tokenChecks = tokens_.Requests();
    s.tokenCacheEntries = tokens_.CachedAnswers();
    s.tokenCacheBytes = tokens_.CachedBytes();
    s.pendingTokenChecks = tokens_.PendingChecks();
    timespec ts{};
    if (hasClock_ && clock_gettime(cpuClock_, &ts) == 0) s.threadCpuSeconds = ts.tv_sec + ts.tv_nsec * 1e-9;
    return s;
  }

  FramedSocket* PlayerSocket(const std::string& session, int32_t player) {
    auto peer = sessions_.PeerOf(session, player);
    if (!peer) return nullptr;
    return peers_.Find(*peer);
  }

  std::size_t SessionCount() const { return sessions_.SessionCount(); }
  uint16_t Port() const { return port_; }

 private:
  void Accept() {
    acceptor_.async_accept([this](asio::error_code ec, asio::ip::tcp::socket socket) {
      if (!acceptor_.is_open()) return;
      if (ec) {
        RetryAcceptLater(ec);
        return;
      }
      acceptBackoff_ = {};
      peers_.Admit(std::move(socket), [this](PeerId id) {
        return FramedSocket::Handlers{
            [this, id](const FrameView& f) { OnFrame(id, f); },
            [this, id](CloseCause cause, const std::string& reason) { OnClosed(id, cause, reason); }};
      });
      Accept();
    });
  }

  // At the descriptor limit accept fails at once for as long as the limit lasts; retrying at once
  // would spin the server thread and starve the peers already in.
  void RetryAcceptLater(const asio::error_code& ec) {
    ++acceptFailures_;
    acceptBackoff_ = std::clamp(acceptBackoff_ * 2, std::chrono::milliseconds(10), std::chrono::milliseconds(1000));
    Debug::LogWarning("RealtimeServer: accept failed: " + ec.message() + "; next try in " +
                      std::to_string(acceptBackoff_.count()) + " ms");
    acceptRetry_.expires_after(acceptBackoff_);
    acceptRetry_.async_wait([this](asio::error_code e) {
      if (!e && acceptor_.is_open()) Accept();
    });
  }

  void OnFrame(PeerId peer, const FrameView& f) {
    ++framesReceived_;
    WireStatus status;
    uint8_t t = static_cast<uint8_t>(f.type);
    if (!IsClientToServer(f.type))
      status = WireStatus::Fail(WireCode::UnknownType, "message type " + std::to_string(t) + " is not for the server", 0);
    else if (t >= 40)
      status = voice_.Handle(peer, f);
    else if (t >= 30)
      status = chat_.Handle(peer, f);
    else
      status = sessions_.Handle(peer, f);
    if (status.ok()) return;
    Refuse(peer, "message type " + std::to_string(t) + ": " + status.Describe());
  }

  // Closes a peer that sent a frame we cannot accept; the others never see it.
  void Refuse(PeerId peer, const std::string& why) {
    FramedSocket* found = peers_.Find(peer);
    if (!found) return;
    Debug::LogError("RealtimeServer: closing " + found->PeerName() + ": malformed frame: " + why);
    ++refused_;
    auto socket = Forget(peer);
    socket->Close(CloseCause::Malformed, why);
  }

  void OnClosed(PeerId peer, CloseCause cause, const std::string& reason) {
    FramedSocket* socket = peers_.Find(peer);
    if (!socket) return;
    if (cause == CloseCause::Malformed) {
      Refuse(peer, reason);
      return;
    }
    if (cause != CloseCause::Local && cause != CloseCause::Remote) {
      ++cut_;
      std::string session = sessions_.SessionNameOf(peer);
      Debug::LogWarning("RealtimeServer: closed " + socket->PeerName() +
                        (session.empty() ? std::string() : " of session \"" + Excerpt(session) + "\"") + ": " +
                        ToString(cause) + ": " + reason);
    }
    Forget(peer);
  }

  EntryCheck MembersOnly() {
    return [this](const std::string& name, const std::string& user) { return sessions_.Admits(name, user); };
  }

  // Ends a connection whose tokens keep failing; its close is logged as a cut.
  void Cut(PeerId peer, const std::string& why) {
    if (FramedSocket* socket = peers_.Find(peer)) socket->Close(CloseCause::Budget, why);
  }

  std::shared_ptr<FramedSocket> Forget(PeerId peer) {
    tokenLimits_.OnPeerClosed(peer);
    log_.Forget(peer);
    auto socket = peers_.Remove(peer);
    sessions_.OnPeerClosed(peer);
    chat_.OnPeerClosed(peer);
    voice_.OnPeerClosed(peer);
    return socket;
  }

  void ScheduleTick(std::chrono::steady_clock::time_point at) {
    auto period = std::chrono::microseconds(1000000 / std::max(1, settings_.flushRate));
    at += period;
    tick_.expires_at(at);
    tick_.async_wait([this, at](asio::error_code ec) {
      if (ec) return;
      ++ticks_;
      sessions_.Tick();
      chat_.Tick(std::chrono::steady_clock::now());
      chatChannels_ = chat_.ChannelCount();
      chatBytes_ = chat_.HistoryBytes();
      ScheduleTick(std::max(at, std::chrono::steady_clock::now() - std::chrono::milliseconds(100)));
    });
  }

  RealtimeServerSettings settings_;
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_{io_};
  asio::steady_timer tick_{io_};
  asio::steady_timer acceptRetry_{io_};
  std::chrono::milliseconds acceptBackoff_{0};
  PeerTable peers_;
  PeerLog log_{{}};
  TokenGate tokens_;  // before the hosts, which hold it; after io_, which its answers are posted to
  TokenCheckLimits tokenLimits_;
  SessionHost sessions_;
  ChatHost chat_;
  VoiceHost voice_;
  uint16_t port_ = 0;
  std::atomic<uint64_t> ticks_{0};
  std::atomic<uint64_t> framesReceived_{0};
  std::atomic<uint64_t> bytesSent_{0};
  std::atomic<uint64_t> refused_{0};
  std::atomic<uint64_t> cut_{0};
  std::atomic<uint64_t> acceptFailures_{0};
  std::atomic<std::size_t> chatChannels_{0};
  std::atomic<std::size_t> chatBytes_{0};
  clockid_t cpuClock_{};
  std::atomic<bool> hasClock_{false};

 public:
  std::thread thread;
};

RealtimeServer::RealtimeServer(RealtimeServerSettings settings) : settings_(std::move(settings)) {}

RealtimeServer::~RealtimeServer() { Stop(); }

bool RealtimeServer::Start() {
  if (core_) return true;
  RealtimeServerSettings s = settings_;
  s.maxConnections = ConnectionsThatFit(s);
  auto core = std::make_unique<Core>(s);
  std::string error;
  if (!core->Bind(error)) {
    Debug::LogError("RealtimeServer: cannot listen on " + settings_.address + ":" + std::to_string(settings_.port) +
                    ": " + error);
    return false;
  }
  if (!settings_.verifyToken) Debug::LogWarning("RealtimeServer: no token verifier: every join and connect is refused");
  core_ = std::move(core);
  core_->thread = std::thread([core = core_.get()] { core->Run(); });
  return true;
}

void RealtimeServer::Stop() {
  if (!core_) return;
  core_->StopFromAnyThread();
  core_->thread.join();
  core_.reset();
}

bool RealtimeServer::IsRunning() const { return core_ != nullptr; }
uint16_t RealtimeServer::Port() const { return core_ ? core_->Port() : 0; }
RealtimeServerStats RealtimeServer::Stats() const { return core_ ? core_->Stats() : RealtimeServerStats{}; }

void RealtimeServer::TEST_DropPlayer(const std::string& session, int32_t player) {
  if (!core_) return;
  core_->RunOnServer([&] {
    if (FramedSocket* s = core_->PlayerSocket(session, player)) s->Close(CloseCause::Local, "dropped by test");
  });
}

void RealtimeServer::TEST_SilencePlayer(const std::string& session, int32_t player) {
  if (!core_) return;
  core_->RunOnServer([&] {
    if (FramedSocket* s = core_->PlayerSocket(session, player)) s->TEST_SetSilent(true);
  });
}

std::size_t RealtimeServer::TEST_SessionCount() const {
  if (!core_) return 0;
  std::size_t n = 0;
  core_->RunOnServer([&] { n = core_->SessionCount(); });
  return n;
}

}  // namespace Engine
