// Connection: the client end of one TCP link to the realtime server. Its socket runs on a thread of its
// own; frames and state changes come back as events in a lock-guarded queue that the owner drains on
// the main thread (Drain). Send may be called from any thread. Owned by one client object.
//
//   Engine::Realtime::Connection link;
//   link.Open("127.0.0.1", port);
//   link.Send(Encode(StartGameMsg{...}));
//   link.Drain(events);              // each frame: handle events
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/realtime/CloseCause.h"
#include "engine/realtime/MessageCodec.h"

namespace Engine::Realtime {

class Connection {
 public:
  enum class EventKind { Connected, ConnectFailed, Closed, Frame };
  struct Event {
    EventKind kind = EventKind::Frame;
    MessageType type{};
    std::vector<uint8_t> payload;
    CloseCause cause = CloseCause::Local;
    std::string reason;
  };
  struct Options {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds idleTimeout{10000};
  };

  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Starts connecting; ends an earlier link first. Frames sent before the link is up wait for it.
  void Open(const std::string& host, uint16_t port, Options options);
  void Open(const std::string& host, uint16_t port) { Open(host, port, Options{}); }
  void Send(Frame frame);
  // Ends the link without a Closed event; events already queued stay.
  void Close();
  bool IsUp() const;

  void Drain(std::vector<Event>& out);
  // Blocks until an event is queued or the time has passed; for loops that have no frame clock.
  bool WaitForEvents(std::chrono::microseconds timeout);
  void TEST_SetSilent(bool silent);

 private:
  struct Link;
  void Push(Event event);

  std::unique_ptr<Link> link_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Event> events_;
};

}  // namespace Engine::Realtime
