// AbuseHarness: what the tests of the server's limits attack it with: RawPeer, a bare TCP client that
// writes what it likes from the address it likes and reads only when told; Prober, a well-behaved
// client on a thread of its own that keeps joining a lobby and notes its round trips and whether it was
// ever cut; Visitor, one that keeps joining a session with a valid token and chatting there; and
// ResidentBytes, the memory the process (and so an in-process server) holds. Test code only; each
// object belongs to the thread that made it (Prober and Visitor run their own).
#pragma once

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/realtime/FrameAssembler.h"
#include "engine/realtime/Messages.h"
#include "engine/realtime/SessionClient.h"

namespace Engine::Realtime {

class RawPeer {
 public:
  // Connects from the given loopback address; reads give up after a few seconds without bytes.
  explicit RawPeer(uint16_t port, const char* from = "127.0.0.1", int receiveBuffer = 0) : socket_(io_) {
    socket_.open(asio::ip::tcp::v4());
    if (receiveBuffer > 0) socket_.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
    socket_.bind({asio::ip::make_address(from), 0});
    timeval tv{5, 0};
    setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    socket_.connect({asio::ip::make_address("127.0.0.1"), port});
    socket_.set_option(asio::ip::tcp::no_delay(true));
  }

  bool Write(const std::vector<uint8_t>& bytes) {
    asio::error_code ec;
    asio::write(socket_, asio::buffer(bytes), ec);
    return !ec;
  }
  template <class T>
  bool SendMsg(const T& msg) {
    return Write(Encode(msg));
  }

  // The payload of the next frame of the type, skipping others; none when the link ends or stalls.
  std::optional<std::vector<uint8_t>> ReadUntil(MessageType type) {
    FrameView frame;
    while (true) {
      while (assembler_.Next(frame)) {
        largestFrame_ = std::max(largestFrame_, frame.size + 5);
        if (frame.type == type) return std::vector<uint8_t>(frame.payload, frame.payload + frame.size);
      }
      if (!Fill()) return std::nullopt;
    }
  }
  // The next frame of any of the types, with its type.
  std::optional<std::pair<MessageType, std::vector<uint8_t>>> ReadOneOf(std::initializer_list<MessageType> types) {
    FrameView frame;
    while (true) {
      while (assembler_.Next(frame))
        if (std::find(types.begin(), types.end(), frame.type) != types.end())
          return std::make_pair(frame.type, std::vector<uint8_t>(frame.payload, frame.payload + frame.size));
      if (!Fill()) return std::nullopt;
    }
  }
  template <class T>
  std::optional<T> Read() {
    auto payload = ReadUntil(T::kType);
    T msg;
    if (!payload || !Decode(*payload, msg).ok()) return std::nullopt;
    return msg;
  }
  // Reads until the server closes the link (true) or it stalls (false).
  bool ClosedByServer() {
    while (Fill()) {
    }
    return closed_;
  }
  std::size_t LargestFrame() const { return largestFrame_; }
  std::string LocalName() const {
    auto e = socket_.local_endpoint();
    return e.address().to_string() + ":" + std::to_string(e.port());
  }

 private:
  bool Fill() {
    asio::error_code ec;
    std::size_t n = socket_.read_some(asio::buffer(buffer_), ec);
    if (ec) {
      closed_ = ec == asio::error::eof || ec == asio::error::connection_reset;
      return false;
    }
    assembler_.Feed(buffer_.data(), n);
    return true;
  }

  asio::io_context io_;
  asio::ip::tcp::socket socket_;
  FrameAssembler assembler_{kMaxServerFrame};
  std::array<uint8_t, 64 * 1024> buffer_{};
  std::size_t largestFrame_ = 0;
  bool closed_ = false;
};

// Joins a lobby over and over on one connection, as a client browsing rooms does.
class Prober : SessionEvents {
 public:
  Prober(uint16_t port, std::chrono::milliseconds interval = std::chrono::milliseconds(20))
      : client_({"127.0.0.1", port}), interval_(interval), thread_([this] { Run(); }) {}
  ~Prober() {
    stop_ = true;
    thread_.join();
  }

  int Rounds() const { return rounds_; }
  bool WasCut() const { return cut_; }
  // The 99th percentile of the round trips so far, in milliseconds.
  double P99() const {
    std::lock_guard lock(mutex_);
    if (trips_.empty()) return 0;
    std::vector<double> sorted = trips_;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  }

 private:
  void OnStarted(bool, ShutdownReason, const std::string&) override {}
  void OnLobbyJoined(bool ok, const std::string&) override {
    if (!ok) return;
    std::lock_guard lock(mutex_);
    trips_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked_).count());
    ++rounds_;
    answered_ = true;
  }
  void OnConnectionLost(CloseCause) override { cut_ = true; }

  void Run() {
    while (!stop_) {
      answered_ = false;
      asked_ = std::chrono::steady_clock::now();
      client_.JoinLobby("browse", "token-8999");
      while (!stop_ && !answered_ && !cut_) {
        client_.WaitForEvents(std::chrono::milliseconds(5));
        client_.Poll(*this);
      }
      // The pace of a browsing client; not a wait for anything.
      std::this_thread::sleep_for(interval_);
    }
  }

  SessionClient client_;
  std::chrono::milliseconds interval_;
  mutable std::mutex mutex_;
  std::vector<double> trips_;
  std::chrono::steady_clock::time_point asked_;
  std::atomic<int> rounds_{0};
  std::atomic<bool> cut_{false};
  std::atomic<bool> stop_{false};
  bool answered_ = false;
  std::thread thread_;
};

// A legitimate user's round: join a session with a valid token, say something in its chat channel and
// read it back, leave. Rounds run back to back on two connections of its own until it is destroyed.
class Visitor {
 public:
  Visitor(uint16_t port, std::string token, std::string session = "visited", std::string channel = "lounge")
      : port_(port),
        token_(std::move(token)),
        session_(std::move(session)),
        channel_(std::move(channel)),
        thread_([this] { Run(); }) {}
  ~Visitor() {
    stop_ = true;
    thread_.join();
  }

  int Rounds() const { return rounds_; }
  // Rounds that were refused, cut or not answered within the reads' few seconds.
  int Failures() const { return failures_; }
  // The slowest round so far, in milliseconds.
  double Slowest() const { return slowest_; }

 private:
  bool Round(RawPeer& session, RawPeer& chat, int n) {
    StartGameMsg start;
    start.sessionName = session_;
    start.token = token_;
    if (!session.SendMsg(start)) return false;
    auto started = session.Read<StartResultMsg>();
    if (!started || !started->ok) return false;
    std::string text = "visit " + std::to_string(n);
    if (!chat.SendMsg(ChatPublishMsg{channel_, text})) return false;
    for (;;) {
      auto said = chat.Read<ChatMessagesMsg>();
      if (!said) return false;
      if (!said->messages.empty() && said->messages.back() == text) break;
    }
    return session.SendMsg(LeaveSessionMsg{});
  }

  bool Connect(RawPeer& chat) {
    ChatConnectMsg connect;
    connect.token = token_;
    chat.SendMsg(connect);
    auto connected = chat.Read<ChatConnectedMsg>();
    if (!connected || !connected->ok) return false;
    ChatSubscribeMsg subscribe;
    subscribe.channels = {channel_};
    chat.SendMsg(subscribe);
    auto subscribed = chat.Read<ChatSubscribedMsg>();
    return subscribed && !subscribed->channels.empty() && subscribed->channels[0].ok;
  }

  void Run() {
    RawPeer session(port_), chat(port_);
    if (!Connect(chat)) {
      ++failures_;
      return;
    }
    for (int n = 0; !stop_; ++n) {
      auto began = std::chrono::steady_clock::now();
      bool ok = Round(session, chat, n);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
      slowest_ = std::max<double>(slowest_, ms);
      if (!ok) {
        ++failures_;
        return;
      }
      ++rounds_;
      // The pace of a person; not a wait for anything.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  uint16_t port_;
  std::string token_;
  std::string session_;
  std::string channel_;
  std::atomic<int> rounds_{0};
  std::atomic<int> failures_{0};
  std::atomic<double> slowest_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// New users arriving one after another, each on a connection of its own with a token the server has
// not seen, so that every join waits for the backend; each from one of many addresses of their own.
class Newcomers {
 public:
  Newcomers(uint16_t port, int32_t firstUser) : port_(port), next_(firstUser), thread_([this] { Run(); }) {}
  ~Newcomers() {
    stop_ = true;
    thread_.join();
  }
  int Joined() const { return joined_; }
  int Refused() const { return refused_; }
  double Slowest() const { return slowest_; }

 private:
  void Run() {
    while (!stop_) {
      auto began = std::chrono::steady_clock::now();
      std::string from = "127.0.3." + std::to_string(1 + next_ % 200);
      RawPeer peer(port_, from.c_str());
      StartGameMsg start;
      start.sessionName = "arrivals";
      start.token = "token-" + std::to_string(next_++);
      peer.SendMsg(start);
      auto result = peer.Read<StartResultMsg>();
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
      slowest_ = std::max<double>(slowest_, ms);
      ++(result && result->ok ? joined_ : refused_);
      // The pace of people arriving; not a wait for anything.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  uint16_t port_;
  int32_t next_;
  std::atomic<int> joined_{0};
  std::atomic<int> refused_{0};
  std::atomic<double> slowest_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// What the process holds in memory now, from /proc/self/statm.
inline std::size_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace Engine::Realtime
