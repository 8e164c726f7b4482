#include "engine/realtime/FramedSocket.h"

#include "engine/realtime/Messages.h"

namespace Engine::Realtime {

const char* ToString(CloseCause cause) {
  switch (cause) {
    case CloseCause::Local: return "closed here";
    case CloseCause::Remote: return "closed by the other side";
    case CloseCause::TimedOut: return "timed out";
    case CloseCause::Malformed: return "malformed frame";
    case CloseCause::Overloaded: return "send queue overflow";
  }
  return "?";
}

FramedSocket::FramedSocket(asio::ip::tcp::socket socket, std::size_t maxFrame, std::chrono::milliseconds idleTimeout)
    : socket_(std::move(socket)),
      heartbeat_(socket_.get_executor()),
      assembler_(maxFrame),
      idleTimeout_(idleTimeout) {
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

void FramedSocket::Read() {
  socket_.async_read_some(asio::buffer(readBuffer_), [self = shared_from_this()](asio::error_code ec, std::size_t n) {
    if (!self->open_) return;
    if (ec) {
      self->Close(CloseCause::Remote, ec.message());
      return;
    }
    self->lastReceived_ = std::chrono::steady_clock::now();
    self->assembler_.Feed(self->readBuffer_.data(), n);
    FrameView frame;
    while (self->open_ && self->assembler_.Next(frame)) {
      if (frame.type == MessageType::Ping) continue;
      self->handlers_.onFrame(frame);
    }
    if (!self->assembler_.Status().ok()) {
      self->Close(CloseCause::Malformed, self->assembler_.Status().Describe());
      return;
    }
    if (self->open_) self->Read();
  });
}

void FramedSocket::Send(SharedFrame frame) {
  if (!open_ || silent_) return;
  queuedBytes_ += frame->size();
  queue_.push_back(std::move(frame));
  if (queuedBytes_ > kMaxQueuedBytes) {
    Close(CloseCause::Overloaded, std::to_string(queuedBytes_) + " bytes queued");
    return;
  }
  if (inFlightCount_ == 0) Write();
}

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
    for (std::size_t i = 0; i < self->inFlightCount_; ++i) {
      self->queuedBytes_ -= self->queue_.front()->size();
      self->queue_.pop_front();
    }
    self->inFlightCount_ = 0;
    if (!self->open_) return;
    if (ec) {
      self->Close(CloseCause::Remote, ec.message());
      return;
    }
    if (!self->queue_.empty()) self->Write();
  });
}

void FramedSocket::Heartbeat() {
  heartbeat_.expires_after(std::chrono::milliseconds(100));
  heartbeat_.async_wait([self = shared_from_this()](asio::error_code ec) {
    if (ec || !self->open_) return;
    auto now = std::chrono::steady_clock::now();
    if (now - self->lastReceived_ > self->idleTimeout_) {
      self->Close(CloseCause::TimedOut, "nothing received");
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
  asio::post(socket_.get_executor(), [self = shared_from_this(), cause, reason] {
    if (self->handlers_.onClosed) self->handlers_.onClosed(cause, reason);
  });
}

}  // namespace Engine::Realtime
