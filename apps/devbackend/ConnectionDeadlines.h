// ConnectionDeadlines: deadlines on the dev backend's connections that the HTTP library's per-read
// time-out does not give. A request's head must arrive within the head deadline (counted from when the
// connection is first seen, or from the last reply on a kept-alive one) and its body within the body
// deadline, so that clients trickling bytes cannot hold the workers; a watcher thread shuts a late
// connection down. Owned by the DevBackend while it listens; the hooks are called on worker threads.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Plimora::Dev {

class ConnectionDeadlines {
 public:
  using Clock = std::chrono::steady_clock;
  struct Deadlines {
    std::chrono::milliseconds head{10000};
    std::chrono::milliseconds body{30000};
  };

  ConnectionDeadlines(Deadlines deadlines, int localPort);
  ~ConnectionDeadlines();
  ConnectionDeadlines(const ConnectionDeadlines&) = delete;
  ConnectionDeadlines& operator=(const ConnectionDeadlines&) = delete;

  // The request from that peer port has its head: its body is due within the body deadline.
  void HeadRead(int remotePort) { Set(remotePort, Clock::now() + deadlines_.body); }
  // It is read whole: no deadline while it is answered.
  void BodyRead(int remotePort) { Set(remotePort, Clock::time_point::max()); }
  // It was answered: the next head is due within the head deadline.
  void Replied(int remotePort) { Set(remotePort, Clock::now() + deadlines_.head); }

 private:
  void Set(int remotePort, Clock::time_point deadline);
  void Watch();
  void CutLate(Clock::time_point now);

  Deadlines deadlines_;
  int localPort_;
  std::mutex mutex_;  // guards everything below
  std::condition_variable stopping_;
  bool stop_ = false;
  std::map<int, Clock::time_point> byPeerPort_;
  std::thread watcher_;
};

}  // namespace Plimora::Dev
