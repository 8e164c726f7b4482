#include "engine/realtime/RealtimeServer.h"

#include <pthread.h>

#include <atomic>
#include <future>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/realtime/ChatHost.h"
#include "engine/realtime/FramedSocket.h"
#include "engine/realtime/SessionHost.h"
#include "engine/realtime/VoiceHost.h"

namespace Engine {

using namespace Realtime;

// Everything that lives on the server thread: the acceptor, the peers and the three hosts.
class RealtimeServer::Core : public PeerSender {
 public:
  explicit Core(const RealtimeServerSettings& s)
      : settings_(s),
        sessions_({s.tickRate, s.defaultMaxPlayers}, *this),
        chat_({s.chatAppId, s.chatHistoryLength}, *this),
        voice_({s.voiceAppId}, *this) {}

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
      for (auto& [id, socket] : peers_) socket->Close(CloseCause::Local, "server stopping");
      peers_.clear();
      io_.stop();
    });
  }

  void Send(PeerId peer, SharedFrame frame) override {
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    bytesSent_ += frame->size();
    it->second->Send(std::move(frame));
  }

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
    timespec ts{};
    if (hasClock_ && clock_gettime(cpuClock_, &ts) == 0) s.threadCpuSeconds = ts.tv_sec + ts.tv_nsec * 1e-9;
    return s;
  }

  FramedSocket* PlayerSocket(const std::string& session, int32_t player) {
    auto peer = sessions_.PeerOf(session, player);
    if (!peer) return nullptr;
    auto it = peers_.find(*peer);
    return it == peers_.end() ? nullptr : it->second.get();
  }

  std::size_t SessionCount() const { return sessions_.SessionCount(); }
  uint16_t Port() const { return port_; }

 private:
  void Accept() {
    acceptor_.async_accept([this](asio::error_code ec, asio::ip::tcp::socket socket) {
      if (ec) {
        if (acceptor_.is_open()) Accept();
        return;
      }
      PeerId id = nextPeer_++;
      auto framed = std::make_shared<FramedSocket>(std::move(socket), kMaxClientFrame, settings_.clientTimeout);
      peers_[id] = framed;
      framed->Start({[this, id](const FrameView& f) { OnFrame(id, f); },
                     [this, id](CloseCause cause, const std::string& reason) { OnClosed(id, cause, reason); }});
      Accept();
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
    auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    Debug::LogError("RealtimeServer: closing " + it->second->PeerName() + ": malformed frame: " + why);
    ++refused_;
    auto socket = it->second;
    Forget(peer);
    socket->Close(CloseCause::Malformed, why);
  }

  void OnClosed(PeerId peer, CloseCause cause, const std::string& reason) {
    if (!peers_.count(peer)) return;
    if (cause == CloseCause::Malformed) {
      Refuse(peer, reason);
      return;
    }
    Forget(peer);
  }

  void Forget(PeerId peer) {
    peers_.erase(peer);
    sessions_.OnPeerClosed(peer);
    chat_.OnPeerClosed(peer);
    voice_.OnPeerClosed(peer);
  }

  void ScheduleTick(std::chrono::steady_clock::time_point at) {
    auto period = std::chrono::microseconds(1000000 / std::max(1, settings_.flushRate));
    at += period;
    tick_.expires_at(at);
    tick_.async_wait([this, at](asio::error_code ec) {
      if (ec) return;
      ++ticks_;
      sessions_.Tick();
      ScheduleTick(std::max(at, std::chrono::steady_clock::now() - std::chrono::milliseconds(100)));
    });
  }

  RealtimeServerSettings settings_;
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_{io_};
  asio::steady_timer tick_{io_};
  std::unordered_map<PeerId, std::shared_ptr<FramedSocket>> peers_;
  PeerId nextPeer_ = 1;
  SessionHost sessions_;
  ChatHost chat_;
  VoiceHost voice_;
  uint16_t port_ = 0;
  std::atomic<uint64_t> ticks_{0};
  std::atomic<uint64_t> framesReceived_{0};
  std::atomic<uint64_t> bytesSent_{0};
  std::atomic<uint64_t> refused_{0};
  clockid_t cpuClock_{};
  std::atomic<bool> hasClock_{false};

 public:
  std::thread thread;
};

RealtimeServer::RealtimeServer(RealtimeServerSettings settings) : settings_(std::move(settings)) {}

RealtimeServer::~RealtimeServer() { Stop(); }

bool RealtimeServer::Start() {
  if (core_) return true;
  auto core = std::make_unique<Core>(settings_);
  std::string error;
  if (!core->Bind(error)) {
    Debug::LogError("RealtimeServer: cannot listen on " + settings_.address + ":" + std::to_string(settings_.port) +
                    ": " + error);
    return false;
  }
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
