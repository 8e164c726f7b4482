// FramedSocket: one TCP connection carrying frames, with a write queue, a heartbeat (a Ping after a
// second without sending) and an idle time-out. Shared by the server's peers and the client connection.
// Created, used and closed on the thread that runs its io_context only; handlers run there too.
#pragma once

#include <array>
#include <asio.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/realtime/CloseCause.h"
#include "engine/realtime/FrameAssembler.h"
#include "engine/realtime/MessageCodec.h"

namespace Engine::Realtime {

class FramedSocket : public std::enable_shared_from_this<FramedSocket> {
 public:
  struct Handlers {
    std::function<void(const FrameView&)> onFrame;
    std::function<void(CloseCause, const std::string&)> onClosed;
  };

  FramedSocket(asio::ip::tcp::socket socket, std::size_t maxFrame, std::chrono::milliseconds idleTimeout);

  void Start(Handlers handlers);
  void Send(SharedFrame frame);
  // Ends the connection; onClosed runs later on the io thread, once.
  void Close(CloseCause cause, const std::string& reason);
  bool IsOpen() const { return open_; }
  const std::string& PeerName() const { return peerName_; }
  // Stops sending anything, heartbeats included, so that the other side times out.
  void TEST_SetSilent(bool silent) { silent_ = silent; }

 private:
  void Read();
  void Write();
  void Heartbeat();

  static constexpr std::size_t kMaxQueuedBytes = 64 * 1024 * 1024;

  asio::ip::tcp::socket socket_;
  asio::steady_timer heartbeat_;
  FrameAssembler assembler_;
  std::chrono::milliseconds idleTimeout_;
  Handlers handlers_;
  std::array<uint8_t, 64 * 1024> readBuffer_{};
  std::deque<SharedFrame> queue_;
  std::vector<asio::const_buffer> inFlight_;
  std::size_t inFlightCount_ = 0;
  std::size_t queuedBytes_ = 0;
  std::chrono::steady_clock::time_point lastReceived_;
  std::chrono::steady_clock::time_point lastSent_;
  std::string peerName_;
  bool open_ = true;
  bool silent_ = false;
};

}  // namespace Engine::Realtime
