/*
 * Moves frames over one socket with asynchronous calls that each hold a shared_ptr to it, so a
 * shared_ptr must own it before Start. Received bytes go from Read through the assembler to
 * HandleFrames, which calls onFrame and then reads again. Send queues frames and Write sends them
 * in batches, one write at a time, while Account keeps the byte totals. Heartbeat pings and checks
 * the time limits. The connection ends through Close or FinishHandOff, whichever clears open_
 * first.
 */
#include "engine/realtime/FramedSocket.h"

#include <utility>

#include "engine/realtime/Messages.h"

namespace Engine::Realtime {

const char* ToString(CloseCause cause) {
  switch (cause) {
    case CloseCause::Local: return "closed here";
    case CloseCause::Remote: return "closed by the other side";
    case CloseCause::TimedOut: return "timed out";
    case CloseCause::Malformed: return "malformed frame";
    case CloseCause::Overloaded: return "send queue overflow";
    case CloseCause::Budget: return "over its budget";
    case CloseCause::Deadline: return "frame deadline passed";
    case CloseCause::Refused: return "over a connection cap";
  }
  return "?";
}

// Members are initialised in their declared order, so assembler_ reads maxFrame before limits_ is
// moved from.
FramedSocket::FramedSocket(asio::ip::tcp::socket socket, Limits limits)
    : socket_(std::move(socket)),
      heartbeat_(socket_.get_executor()),
      assembler_(limits.maxFrame),
      limits_(std::move(limits)) {
  asio::error_code ec;
  socket_.set_option(asio::ip::tcp::no_delay(true), ec);
  auto remote = socket_.remote_endpoint(ec);
  peerName_ = ec ? "?" : remote.address().to_string() + ":" + std::to_string(remote.port());
}

void FramedSocket::Start(Handlers handlers) {
  handlers_ = std::move(handlers);
  lastReceived_ = lastSent_ = std::chrono::steady_clock::now();
  Read();
  Heartbeat();
}

void FramedSocket::Start(Handlers handlers, Carried carried) {
  handlers_ = std::move(handlers);
  lastReceived_ = lastSent_ = std::chrono::steady_clock::now();
  std::size_t bytes = 0;
  for (const auto& f : carried.unsent) bytes += f->size();
  // Charges this side's pool for the frames; FinishHandOff took them off the old one.
  Account(bytes, 0);
  queue_ = std::move(carried.unsent);
  if (!queue_.empty()) Write();
  assembler_.Feed(carried.unread.data(), carried.unread.size());
  // Posted so that onFrame does not run inside Start; HandleFrames then begins the reading, so
  // Read is not called here.
  asio::post(socket_.get_executor(), [self = shared_from_this()] {
    if (self->open_) self->HandleFrames();
  });
  Heartbeat();
}

void FramedSocket::Read() {
  socket_.async_read_some(asio::buffer(readBuffer_), [self = shared_from_this()](asio::error_code ec, std::size_t n) {
    if (!self->open_) return;
    if (ec) {
      self->Close(CloseCause::Remote, ec.message());
      return;
    }
    self->assembler_.Feed(self->readBuffer_.data(), n);
    self->HandleFrames();
  });
}

void FramedSocket::HandleFrames() {
  FrameView frame;
  bool completed = false;
  while (open_ && !handOff_ && assembler_.Next(frame)) {
    completed = true;
    if (frame.type != MessageType::Ping) {
      handlers_.onFrame(frame);
    } else if (frame.size != 0) {
      Close(CloseCause::Malformed, "trailing bytes after a ping");
      return;
    }
  }
  if (handOff_) {
    // With a write under way its completion finishes the move instead. Read is not called again,
    // so later bytes stay in the descriptor for the new owner.
    if (inFlightCount_ == 0) FinishHandOff();
    return;
  }
  if (!assembler_.Status().ok()) {
    Close(CloseCause::Malformed, assembler_.Status().Describe());
    return;
  }
  NoteFrameProgress(completed);
  if (open_) Read();
}

void FramedSocket::HandOff(const FrameView& current, HandOffDone done) {
  // The view current is dead after this, as the buffer it points into is cleared.
  carried_.unread = assembler_.TakeFrom(current);
  handOff_ = std::move(done);
}

void FramedSocket::FinishHandOff() {
  // From here Close does nothing, so onClosed cannot run.
  open_ = false;
  heartbeat_.cancel();
  Carried carried = std::move(carried_);
  Account(0, queuedBytes_);
  carried.unsent = std::move(queue_);
  queue_.clear();
  asio::error_code ec;
  // Asked before release, after which the socket no longer has the descriptor.
  carried.v6 = socket_.local_endpoint(ec).address().is_v6();
  carried.handle = ec ? -1 : socket_.release(ec);
  if (ec) {
    carried.handle = -1;
    socket_.close(ec);
  }
  auto done = std::move(handOff_);
  handOff_ = nullptr;
  done(std::move(carried));
}

// Under a frame deadline only whole frames count as life, so a peer that trickles bytes is cut; without
// one (the client's side) any byte does, so a big frame on a slow link does not time out.
void FramedSocket::NoteFrameProgress(bool completedOne) {
  auto now = std::chrono::steady_clock::now();
  if (completedOne || limits_.frameDeadline.count() == 0) lastReceived_ = now;
  bool partial = assembler_.HasPartial();
  // Bytes left after a completed frame begin a new one and restart the clock; more bytes of the
  // same frame do not: begun at 0 ms and fed again at 300, it still counts from 0.
  if (partial && (completedOne || !inFrame_)) frameBegun_ = now;
  inFrame_ = partial;
}

void FramedSocket::Account(std::size_t added, std::size_t removed) {
  queuedBytes_ = queuedBytes_ + added - removed;
  if (limits_.pool) {
    *limits_.pool += added;
    *limits_.pool -= removed;
  }
}

void FramedSocket::Send(SharedFrame frame) {
  if (!open_ || silent_) return;
  std::size_t size = frame->size();
  if (queuedBytes_ + size > limits_.maxQueued) {
    Close(CloseCause::Overloaded, std::to_string(queuedBytes_ + size) + " bytes queued");
    return;
  }
  Account(size, 0);
  queue_.push_back(std::move(frame));
  // While a write is under way its completion picks the frame up; during a hand-off it stays
  // queued and travels as unsent.
  if (inFlightCount_ == 0 && !handOff_) Write();
}

// Needs a non-empty queue and no write under way. 100 queued frames go out as 64, then 36 from the
// completion handler.
void FramedSocket::Write() {
  // Gathers what is queued into one write; the frames stay alive in queue_ until it completes.
  inFlight_.clear();
  for (const auto& f : queue_) {
    inFlight_.push_back(asio::buffer(*f));
    if (inFlight_.size() == 64) break;
  }
  inFlightCount_ = inFlight_.size();
  lastSent_ = std::chrono::steady_clock::now();
  asio::async_write(socket_, inFlight_, [self = shared_from_this()](asio::error_code ec, std::size_t) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < self->inFlightCount_; ++i) {
      // Counts whole frames, also after an error or Close, so the pool gets back what Send
      // charged.
      written += self->queue_.front()->size();
      self->queue_.pop_front();
    }
    self->Account(0, written);
    self->inFlightCount_ = 0;
    if (!self->open_) return;
    if (ec) {
      self->Close(CloseCause::Remote, ec.message());
      return;
    }
    if (self->handOff_) {
      self->FinishHandOff();
      return;
    }
    if (!self->queue_.empty()) self->Write();
  });
}

void FramedSocket::Heartbeat() {
  // The limits are checked about ten times a second, so a cut can come some 100 ms late.
  heartbeat_.expires_after(std::chrono::milliseconds(100));
  heartbeat_.async_wait([self = shared_from_this()](asio::error_code ec) {
    if (ec || !self->open_) return;
    auto now = std::chrono::steady_clock::now();
    if (now - self->lastReceived_ > self->limits_.idleTimeout) {
      self->Close(CloseCause::TimedOut, "nothing received");
      return;
    }
    auto deadline = self->limits_.frameDeadline;
    if (self->inFrame_ && deadline.count() > 0 && now - self->frameBegun_ > deadline) {
      self->Close(CloseCause::Deadline, "a frame unfinished after " + std::to_string(deadline.count()) + " ms");
      return;
    }
    if (now - self->lastSent_ > std::chrono::seconds(1) && self->inFlightCount_ == 0)
      self->Send(EncodeShared(PingMsg{}));
    self->Heartbeat();
  });
}

void FramedSocket::Close(CloseCause cause, const std::string& reason) {
  if (!open_) return;
  open_ = false;
  asio::error_code ec;
  socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
  socket_.close(ec);
  heartbeat_.cancel();
  // Frames being written stay alive until their write completes; the rest are dropped now.
  std::size_t dropped = 0;
  // Frames in flight are at the front, so dropping from the back spares them: with 70 queued and
  // 64 in flight, 6 go.
  while (queue_.size() > inFlightCount_) {
    dropped += queue_.back()->size();
    queue_.pop_back();
  }
  Account(0, dropped);
  // A connection that was moving ends here: its new owner never hears of it, its old one does.
  HandOffDone handOff = std::exchange(handOff_, nullptr);
  // Posted so that no handler runs inside the caller, which may be Send or onFrame.
  asio::post(socket_.get_executor(), [self = shared_from_this(), cause, reason, handOff = std::move(handOff)] {
    if (handOff)
      handOff(Carried{});
    else if (self->handlers_.onClosed)
      self->handlers_.onClosed(cause, reason);
  });
}

}  // namespace Engine::Realtime
