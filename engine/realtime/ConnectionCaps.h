// ConnectionCaps: the connections of the whole server, in all and per address, shared by its workers so
// that a cap holds however the connections are spread. Taken at accept and given back at the last close,
// never on a frame's way; any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/realtime/PeerSender.h"

namespace Engine::Realtime {

class ConnectionCaps {
 public:
  ConnectionCaps(int32_t maxConnections, int32_t maxPerAddress)
      : maxConnections_(maxConnections), maxPerAddress_(maxPerAddress) {}

  // Empty when the connection fits and is counted; otherwise why not (it is counted as capped).
  std::string Take(const std::string& address);
  void Give(const std::string& address);
  // Peer ids are unique across the workers, so that one never names two connections.
  PeerId NextId() { return next_.fetch_add(1, std::memory_order_relaxed); }
  uint64_t Capped() const { return capped_.load(std::memory_order_relaxed); }

 private:
  int32_t maxConnections_;
  int32_t maxPerAddress_;
  std::mutex mutex_;
  int32_t total_ = 0;
  std::unordered_map<std::string, int32_t> perAddress_;
  std::atomic<PeerId> next_{1};
  std::atomic<uint64_t> capped_{0};
};

}  // namespace Engine::Realtime
