#include "apps/devbackend/ConnectionDeadlines.h"

#include <sys/socket.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "apps/devbackend/Connections.h"

namespace Plimora::Dev {
namespace {

// How often the watcher looks at the connections: a connection may outlive its deadline by this much.
constexpr auto kLookEvery = std::chrono::milliseconds(100);

}  // namespace

ConnectionDeadlines::ConnectionDeadlines(Deadlines deadlines, int localPort)
    : deadlines_(deadlines), localPort_(localPort), watcher_([this] { Watch(); }) {}

ConnectionDeadlines::~ConnectionDeadlines() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  stopping_.notify_all();
  watcher_.join();
}

void ConnectionDeadlines::Set(int remotePort, Clock::time_point deadline) {
  std::lock_guard lock(mutex_);
  byPeerPort_[remotePort] = deadline;
}

void ConnectionDeadlines::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_.wait_for(lock, kLookEvery, [&] { return stop_; })) {
    lock.unlock();
    CutLate(Clock::now());
    lock.lock();
  }
}

// A connection first seen now gets the head deadline; ports whose connection is gone are forgotten.
void ConnectionDeadlines::CutLate(Clock::time_point now) {
  auto sockets = AcceptedSockets(localPort_);
  std::set<int> open;
  std::lock_guard lock(mutex_);
  for (auto [fd, peerPort] : sockets) {
    open.insert(peerPort);
    auto [it, fresh] = byPeerPort_.try_emplace(peerPort, now + deadlines_.head);
    if (fresh || it->second > now) continue;
    std::cerr << "[devbackend] cut the connection from port " << peerPort << ": past its deadline\n";
    shutdown(fd, SHUT_RDWR);
    it->second = Clock::time_point::max();
  }
  std::erase_if(byPeerPort_, [&](const auto& entry) { return !open.count(entry.first); });
}

}  // namespace Plimora::Dev
