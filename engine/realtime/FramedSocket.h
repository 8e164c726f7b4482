// FramedSocket: one TCP connection carrying frames, with a bounded write queue, a heartbeat (a Ping after
// a second without sending), an idle time-out and a deadline for each frame begun. Shared by the server's
// peers and the client connection. Created, used and closed on the thread that runs its io_context only;
// handlers run there too.
#pragma once

#include <array>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

  struct Limits {
    std::size_t maxFrame = kMaxServerFrame;
    std::chrono::milliseconds idleTimeout{10000};  // without a complete frame
    std::chrono::milliseconds frameDeadline{0};    // from a frame's first byte to its last; 0: none
    std::size_t maxQueued = 64 * 1024 * 1024;      // unsent bytes; past them the connection is cut
    // Unsent bytes of every socket that shares it, kept up to date by each.
    std::shared_ptr<std::atomic<std::size_t>> pool;
  };

  // What a connection takes along when it moves to another thread: its descriptor, the bytes not yet
  // handled (from the frame that asked for the move on) and the frames not yet written.
  struct Carried {
    int handle = -1;  // -1: the connection ended before it could move
    bool v6 = false;
    std::vector<uint8_t> unread;
    std::deque<SharedFrame> unsent;
  };
  using HandOffDone = std::function<void(Carried)>;

  FramedSocket(asio::ip::tcp::socket socket, Limits limits);

  void Start(Handlers handlers);
  // Starts a connection that moved here: its unsent frames go first, its unread bytes are handled
  // before anything new.
  void Start(Handlers handlers, Carried carried);
  // From onFrame only: reads nothing after this frame, lets a write under way finish and hands the
  // descriptor to done, on this thread; onClosed never runs then.
  void HandOff(const FrameView& current, HandOffDone done);
  void Send(SharedFrame frame);
  std::size_t QueuedBytes() const { return queuedBytes_; }
  // Ends the connection; onClosed runs later on the io thread, once.
  void Close(CloseCause cause, const std::string& reason);
  bool IsOpen() const { return open_; }
  const std::string& PeerName() const { return peerName_; }
  // Stops sending anything, heartbeats included, so that the other side times out.
  void TEST_SetSilent(bool silent) { silent_ = silent; }

 private:
  void Read();
  void HandleFrames();
  void FinishHandOff();
  void Write();
  void Heartbeat();
  void Account(std::size_t added, std::size_t removed);
  void NoteFrameProgress(bool completedOne);

  asio::ip::tcp::socket socket_;
  asio::steady_timer heartbeat_;
  FrameAssembler assembler_;
  Limits limits_;
  Handlers handlers_;
  HandOffDone handOff_;
  Carried carried_;
  std::array<uint8_t, 64 * 1024> readBuffer_{};
  std::deque<SharedFrame> queue_;
  std::vector<asio::const_buffer> inFlight_;
  std::size_t inFlightCount_ = 0;
  std::size_t queuedBytes_ = 0;
  std::chrono::steady_clock::time_point lastReceived_;
  std::chrono::steady_clock::time_point lastSent_;
  std::chrono::steady_clock::time_point frameBegun_;
  bool inFrame_ = false;
  std::string peerName_;
  bool open_ = true;
  bool silent_ = false;
};

}  // namespace Engine::Realtime
