// RealtimeTownDriver: many bench clients of the realtime service on one thread, on raw non-blocking
// sockets under one epoll set, so that thousands of clients need a few threads rather than one each
// (a thread a client starves its own clients of the CPU before the server is measured). Each client
// speaks the session protocol itself: joins with its token, spawns one object of kWords words, and if
// it moves, changes them all every tick with the send time in word 0; it records the delay of every
// other client's change it reads. Bench code only; everything on the driving thread but the counters.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "engine/realtime/FrameAssembler.h"
#include "engine/realtime/MessageCodec.h"
#include "engine/realtime/Messages.h"
#include "engine/realtime/StateDelta.h"

namespace Engine::Realtime {

class RealtimeTownDriver {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kWords = 30;

  struct Client {
    int fd = -1;
    FrameAssembler in{kMaxServerFrame};
    std::vector<uint8_t> out;
    bool moves = false;
    int started = 0;  // 1 admitted, -1 refused or cut
    int32_t askedMicros = 0;
    int32_t joinMicros = 0;
    int32_t local = -1;
    uint32_t ownId = 0;
    int objects = 0;  // of the others, spawned here
    int32_t tick = 0;
    bool writable = false;  // waiting for room to send the rest of out
    std::vector<int32_t> words, sent;
    std::vector<int32_t> delays;
    Clock::time_point next;
  };

  RealtimeTownDriver(uint16_t port, int tickRate, std::atomic<bool>& measuring, int32_t (*nowMicros)())
      : port_(port), period_(std::chrono::microseconds(1000000 / tickRate)), measuring_(measuring),
        nowMicros_(nowMicros), epoll_(epoll_create1(EPOLL_CLOEXEC)) {
    clients_.reserve(kMaxClients);
  }
  ~RealtimeTownDriver() {
    for (Client& c : clients_)
      if (c.fd >= 0) ::close(c.fd);
    ::close(epoll_);
  }
  RealtimeTownDriver(const RealtimeTownDriver&) = delete;
  RealtimeTownDriver& operator=(const RealtimeTownDriver&) = delete;

  // Connects and asks to start; a mover ticks once admitted, out of phase with the others.
  void Join(const std::string& session, const std::string& token, bool moves) {
    if (clients_.size() == kMaxClients) return;
    Client& c = clients_.emplace_back();
    c.moves = moves;
    c.askedMicros = nowMicros_();
    c.fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port_);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int one = 1;
    if (c.fd < 0 || connect(c.fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
      Fail(c);
      return;
    }
    setsockopt(c.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fcntl(c.fd, F_SETFL, fcntl(c.fd, F_GETFL) | O_NONBLOCK);
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.u64 = clients_.size() - 1;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, c.fd, &e);
    StartGameMsg start;
    start.sessionName = session;
    start.token = token;
    Write(c, Encode(start));
  }

  // Reads what came, up to a millisecond, and sends the changes of the movers whose tick is due.
  void Step() {
    epoll_event events[256];
    int n = epoll_wait(epoll_, events, 256, 1);
    for (int i = 0; i < n; ++i) {
      Client& c = clients_[events[i].data.u64];
      if (events[i].events & EPOLLOUT) Flush(c);
      if (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) ReadFrom(c);
    }
    auto now = Clock::now();
    for (Client& c : clients_)
      if (c.moves && c.started == 1 && c.ownId != 0 && now >= c.next) Tick(c);
  }

  std::vector<Client>& Clients() { return clients_; }
  int Answered() const { return answered_.load(std::memory_order_relaxed); }

 private:
  // Clients never move in memory: epoll names them by index and a reserve keeps them in place.
  static constexpr std::size_t kMaxClients = 4096;

  void Fail(Client& c) {
    if (c.started == 0) answered_.fetch_add(1, std::memory_order_relaxed);
    c.started = -1;
    if (c.fd >= 0) {
      epoll_ctl(epoll_, EPOLL_CTL_DEL, c.fd, nullptr);
      ::close(c.fd);
      c.fd = -1;
    }
  }

  void Write(Client& c, const std::vector<uint8_t>& frame) {
    bool waiting = !c.out.empty();
    c.out.insert(c.out.end(), frame.begin(), frame.end());
    if (!waiting) Flush(c);
  }

  void Flush(Client& c) {
    if (c.fd < 0) return;
    std::size_t done = 0;
    while (done < c.out.size()) {
      ssize_t n = send(c.fd, c.out.data() + done, c.out.size() - done, MSG_NOSIGNAL);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      Fail(c);
      return;
    }
    c.out.erase(c.out.begin(), c.out.begin() + static_cast<std::ptrdiff_t>(done));
    if (c.writable == c.out.empty()) {
      c.writable = !c.out.empty();
      epoll_event e{};
      e.events = EPOLLIN | (c.writable ? EPOLLOUT : 0u);
      e.data.u64 = static_cast<uint64_t>(&c - clients_.data());
      epoll_ctl(epoll_, EPOLL_CTL_MOD, c.fd, &e);
    }
  }

  void ReadFrom(Client& c) {
    while (c.fd >= 0) {
      ssize_t n = recv(c.fd, buffer_, sizeof buffer_, 0);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (n <= 0) {
        Fail(c);
        return;
      }
      c.in.Feed(buffer_, static_cast<std::size_t>(n));
      FrameView f;
      while (c.fd >= 0 && c.in.Next(f)) Handle(c, f);
      if (!c.in.Status().ok()) Fail(c);
    }
  }

  void Handle(Client& c, const FrameView& f) {
    switch (f.type) {
      case MessageType::StartResult: {
        StartResultMsg r;
        if (!Decode(f.payload, f.size, r).ok() || !r.ok) {
          Fail(c);
          return;
        }
        c.started = 1;
        answered_.fetch_add(1, std::memory_order_relaxed);
        c.joinMicros = nowMicros_() - c.askedMicros;
        c.local = r.localPlayer;
        if (c.moves) Spawn(c);
        return;
      }
      case MessageType::Spawned:
        ++c.objects;
        return;
      case MessageType::StateBatch:
        ReadState(c, f);
        return;
      default:
        return;
    }
  }

  void Spawn(Client& c) {
    SpawnMsg s;
    s.objectId = (static_cast<uint32_t>(c.local) << 16) | 1u;
    s.prefabId = 1;
    s.inputAuthority = c.local;
    s.words.assign(kWords, 0);
    c.ownId = s.objectId;
    c.words = c.sent = s.words;
    c.next = Clock::now() + period_ * static_cast<int>((&c - clients_.data()) % 20) / 20;  // out of phase
    Write(c, Encode(s));
  }

  void Tick(Client& c) {
    c.next += period_;
    ++c.tick;
    for (int w = 1; w < kWords; ++w) c.words[static_cast<std::size_t>(w)] = c.tick * 31 + w;
    c.words[0] = nowMicros_();
    frame_.clear();
    std::size_t at = BeginFrame(frame_, MessageType::StateUpdate);
    StateDeltaWriter writer(frame_);
    writer.AddChanged(c.ownId, c.words.data(), c.sent.data(), c.words.size());
    writer.Finish();
    EndFrame(frame_, at);
    Write(c, frame_);
  }

  void ReadState(Client& c, const FrameView& f) {
    const bool measuring = measuring_.load(std::memory_order_relaxed);
    const int32_t now = nowMicros_();
    ReadStateDelta(f.payload, f.size, [&](uint32_t id, uint16_t start, uint16_t count, const uint8_t* words) {
      if (measuring && id != c.ownId && start == 0 && count > 0) {
        int32_t sent = 0;
        std::memcpy(&sent, words, 4);
        c.delays.push_back(now - sent);
      }
      return true;
    });
  }

  uint16_t port_;
  Clock::duration period_;
  std::atomic<bool>& measuring_;
  int32_t (*nowMicros_)();
  int epoll_;
  std::vector<Client> clients_;
  std::atomic<int> answered_{0};
  std::vector<uint8_t> frame_;
  uint8_t buffer_[64 * 1024];
};

}  // namespace Engine::Realtime
