#include "engine/realtime/RealtimeServer.h"

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/core/Log.h"
#include "engine/realtime/RealtimeWorker.h"

namespace Engine {

using namespace Realtime;

namespace {

int32_t WorkersOf(const RealtimeServerSettings& s) {
  if (s.workerThreads > 0) return s.workerThreads;
  return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

// The connections the descriptor limit leaves room for, after those open now and a reserve for the
// token checker's own connections and the workers' own descriptors (each polls through a few): a server
// whose peers took every descriptor could verify nobody.
int32_t ConnectionsThatFit(const RealtimeServerSettings& s) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return s.maxConnections;
  std::error_code ec;
  long open = std::distance(std::filesystem::directory_iterator("/proc/self/fd", ec), {});
  long reserve = 2L * std::max(1, s.tokenCheckThreads) + 4L * WorkersOf(s) + 32;
  long room = static_cast<long>(limit.rlim_cur) - open - reserve;
  if (room >= s.maxConnections) return s.maxConnections;
  Debug::LogWarning("RealtimeServer: the open-file limit of " + std::to_string(limit.rlim_cur) + " leaves room for " +
                    std::to_string(std::max(1L, room)) + " connections");
  return static_cast<int32_t>(std::max(1L, room));
}

}  // namespace

// The acceptor on its own thread, the workers and what they share.
class RealtimeServer::Core {
 public:
  explicit Core(const RealtimeServerSettings& s) : settings_(s), shared_(s) {
    int32_t count = WorkersOf(s);
    for (int32_t i = 0; i < count; ++i) workers_.push_back(std::make_unique<RealtimeWorker>(i, s, shared_));
    for (auto& w : workers_) shared_.workers.push_back(w.get());
  }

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

  void Start() {
    for (auto& w : workers_) threads_.emplace_back([w = w.get()] { w->Run(); });
    acceptThread_ = std::thread([this] {
      Accept();
      io_.run();
    });
  }

  // Workers first, then the token gate (whose answers are posted to their stopped queues), then the rest.
  void Stop() {
    asio::post(io_, [this] {
      asio::error_code ec;
      acceptor_.close(ec);
      acceptRetry_.cancel();
      io_.stop();
    });
    acceptThread_.join();
    for (auto& w : workers_) w->StopFromAnyThread();
    for (auto& t : threads_) t.join();
    shared_.tokens.reset();
  }

  template <class Fn>
  void OnEachWorker(Fn fn) const {
    for (const auto& w : workers_) {
      std::promise<void> done;
      asio::post(w->Io(), [&] {
        fn(*w);
        done.set_value();
      });
      done.get_future().wait();
    }
  }

  RealtimeServerStats Stats() const {
    RealtimeServerStats s;
    s.workers = static_cast<int32_t>(workers_.size());
    for (const auto& w : workers_) w->AddStats(s);
    s.connectionsCapped = shared_.caps.Capped();
    s.acceptFailures = acceptFailures_;
    s.queuedBytes = *shared_.pool;
    if (shared_.tokens) {
      s.tokenChecks = shared_.tokens->Requests();
      s.tokenCacheEntries = shared_.tokens->CachedAnswers();
      s.tokenCacheBytes = shared_.tokens->CachedBytes();
      s.pendingTokenChecks = shared_.tokens->PendingChecks();
    }
    return s;
  }

  std::size_t WorkerCount() const { return workers_.size(); }
  RealtimeWorker& Worker(std::size_t i) { return *workers_.at(i); }
  uint16_t Port() const { return port_; }

 private:
  // Each connection starts on the next worker in turn and moves to the one that serves what it asks for.
  // Its place under the caps is taken here: were it taken on the worker, a worker that woke late could
  // find the places gone to connections accepted after its own, and refused ones would hold their
  // descriptors until their worker came round to closing them.
  void Accept() {
    RealtimeWorker& next = *workers_[nextWorker_++ % workers_.size()];
    acceptor_.async_accept(next.Io(), [this, &next](asio::error_code ec, asio::ip::tcp::socket socket) {
      if (!acceptor_.is_open()) return;
      if (ec) {
        RetryAcceptLater(ec);
        return;
      }
      acceptBackoff_ = {};
      if (std::string address = PeerTable::TakePlace(socket, shared_.caps); !address.empty())
        next.AdmitFromAnyThread(std::move(socket), std::move(address));
      Accept();
    });
  }

  // At the descriptor limit accept fails at once for as long as the limit lasts; retrying at once
  // would spin the accepting thread.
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

  RealtimeServerSettings settings_;
  RealtimeWorker::Shared shared_;
  std::vector<std::unique_ptr<RealtimeWorker>> workers_;
  std::vector<std::thread> threads_;
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_{io_};
  asio::steady_timer acceptRetry_{io_};
  std::chrono::milliseconds acceptBackoff_{0};
  std::size_t nextWorker_ = 0;
  uint16_t port_ = 0;
  std::atomic<uint64_t> acceptFailures_{0};
  std::thread acceptThread_;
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
  core_->Start();
  return true;
}

void RealtimeServer::Stop() {
  if (!core_) return;
  core_->Stop();
  core_.reset();
}

bool RealtimeServer::IsRunning() const { return core_ != nullptr; }
uint16_t RealtimeServer::Port() const { return core_ ? core_->Port() : 0; }
RealtimeServerStats RealtimeServer::Stats() const { return core_ ? core_->Stats() : RealtimeServerStats{}; }

void RealtimeServer::TEST_DropPlayer(const std::string& session, int32_t player) {
  if (!core_) return;
  core_->OnEachWorker([&](RealtimeWorker& w) {
    if (FramedSocket* s = w.PlayerSocket(session, player)) s->Close(CloseCause::Local, "dropped by test");
  });
}

void RealtimeServer::TEST_SilencePlayer(const std::string& session, int32_t player) {
  if (!core_) return;
  core_->OnEachWorker([&](RealtimeWorker& w) {
    if (FramedSocket* s = w.PlayerSocket(session, player)) s->TEST_SetSilent(true);
  });
}

std::size_t RealtimeServer::TEST_SessionCount() const {
  if (!core_) return 0;
  std::size_t n = 0;
  core_->OnEachWorker([&](RealtimeWorker& w) { n += w.SessionCount(); });
  return n;
}

std::size_t RealtimeServer::TEST_WorkerOf(const std::string& name) const {
  return core_ ? WorkerOfName(name, core_->WorkerCount()) : 0;
}

std::function<void()> RealtimeServer::TEST_HoldWorker(std::size_t worker) {
  if (!core_) return [] {};
  auto release = std::make_shared<std::promise<void>>();
  std::promise<void> held;
  asio::post(core_->Worker(worker).Io(), [wait = release->get_future().share(), &held]() {
    held.set_value();
    wait.wait();
  });
  held.get_future().wait();
  return [release] { release->set_value(); };
}

}  // namespace Engine
