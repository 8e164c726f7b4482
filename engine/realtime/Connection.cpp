/*
 * Runs a client's socket on a thread of its own and turns what happens there into queued events.
 * Open makes a Link and starts its thread; from then until Close has joined it, the socket, framed
 * and pending are touched only by handlers on that thread, so Send and Close post their work to
 * it. Those handlers answer through Push, and the owner takes the events with Drain, both under
 * mutex_.
 */
#include "engine/realtime/Connection.h"

#include <atomic>
#include <thread>

#include "engine/realtime/FramedSocket.h"

namespace Engine::Realtime {

// Everything of one Open: the io_context, its thread and the socket once it is up.
struct Connection::Link {
  // Declared first, so destroyed last: the socket, timer and framed below must not outlive it.
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  asio::ip::tcp::socket socket{io};
  asio::steady_timer connectTimer{io};
  std::shared_ptr<FramedSocket> framed;
  std::vector<SharedFrame> pending;  // sent before the link was up
  std::atomic<bool> up{false};
  bool closing = false;
  std::thread thread;
};

Connection::Connection() = default;

Connection::~Connection() { Close(); }

// host must be a literal IP address, as no name is looked up: "localhost" queues ConnectFailed and
// starts no thread.
void Connection::Open(const std::string& host, uint16_t port, Options options) {
  Close();
  asio::error_code ec;
  auto address = asio::ip::make_address(host, ec);
  if (ec) {
    Push({EventKind::ConnectFailed, {}, {}, CloseCause::Local, "bad address " + host});
    return;
  }
  link_ = std::make_unique<Link>();
  Link* link = link_.get();
  asio::ip::tcp::endpoint endpoint(address, port);
  link->connectTimer.expires_after(options.connectTimeout);
  link->connectTimer.async_wait([link](asio::error_code e) {
    // Closing the socket makes the pending connect complete with an error, which reports
    // ConnectFailed; a cancelled timer arrives here with e set.
    if (!e && !link->up) link->socket.close();
  });
  link->socket.async_connect(endpoint, [this, link, options](asio::error_code e) {
    link->connectTimer.cancel();
    if (link->closing) return;
    if (e) {
      Push({EventKind::ConnectFailed, {}, {}, CloseCause::Remote, e.message()});
      return;
    }
    FramedSocket::Limits limits;
    limits.maxFrame = kMaxServerFrame;
    limits.idleTimeout = options.idleTimeout;
    link->framed = std::make_shared<FramedSocket>(std::move(link->socket), std::move(limits));
    link->up = true;
    link->framed->Start({
        [this](const FrameView& f) {
          // The payload is copied because the view ends with the assembler's next Feed.
          Push({EventKind::Frame, f.type, std::vector<uint8_t>(f.payload, f.payload + f.size), {}, {}});
        },
        [this, link](CloseCause cause, const std::string& reason) {
          link->up = false;
          if (!link->closing) Push({EventKind::Closed, {}, {}, cause, reason});
        },
    });
    // Start only arms asynchronous work, so Connected is queued before any Frame, and pending goes
    // out before a Send posted later.
    Push({EventKind::Connected, {}, {}, {}, {}});
    for (auto& f : link->pending) link->framed->Send(std::move(f));
    link->pending.clear();
  });
  link->thread = std::thread([link] { link->io.run(); });
}

void Connection::Send(Frame frame) {
  if (!link_) return;
  Link* link = link_.get();
  auto shared = std::make_shared<const Frame>(std::move(frame));
  asio::post(link->io, [link, shared] {
    if (link->closing) return;
    if (link->framed)
      link->framed->Send(shared);
    else
      link->pending.push_back(shared);
  });
}

void Connection::Close() {
  if (!link_) return;
  Link* link = link_.get();
  asio::post(link->io, [link] {
    link->closing = true;
    link->connectTimer.cancel();
    asio::error_code ec;
    link->socket.close(ec);
    if (link->framed) link->framed->Close(CloseCause::Local, "closed");
    // Without the work guard run() returns once no handler is left, which the join below waits
    // for.
    link->work.reset();
  });
  // The io thread ends once the socket's last handlers have run.
  link->thread.join();
  link->framed.reset();
  link_.reset();
}

bool Connection::IsUp() const { return link_ && link_->up; }

void Connection::TEST_SetSilent(bool silent) {
  if (!link_) return;
  Link* link = link_.get();
  asio::post(link->io, [link, silent] {
    if (link->framed) link->framed->TEST_SetSilent(silent);
  });
}

void Connection::Push(Event event) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }
  wake_.notify_one();
}

void Connection::Drain(std::vector<Event>& out) {
  out.clear();
  std::lock_guard lock(mutex_);
  // out brings its emptied storage to the queue, so the memory of the two vectors is reused.
  out.swap(events_);
}

bool Connection::WaitForEvents(std::chrono::microseconds timeout) {
  std::unique_lock lock(mutex_);
  return wake_.wait_for(lock, timeout, [this] { return !events_.empty(); });
}

}  // namespace Engine::Realtime
