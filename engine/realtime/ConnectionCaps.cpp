/*
 * Checks and counts a connection under one lock, so that two workers cannot both take the last
 * place; each successful Take needs one Give with the same address.
 */
#include "engine/realtime/ConnectionCaps.h"

namespace Engine::Realtime {

std::string ConnectionCaps::Take(const std::string& address) {
  std::string refusal;
  {
    std::lock_guard lock(mutex_);
    auto found = perAddress_.find(address);
    int32_t fromAddress = found == perAddress_.end() ? 0 : found->second;
    if (total_ >= maxConnections_)
      refusal = std::to_string(total_) + " connections in all";
    else if (fromAddress >= maxPerAddress_)
      refusal = std::to_string(fromAddress) + " connections from that address";
    if (refusal.empty()) {
      ++total_;
      ++perAddress_[address];
      return {};
    }
  }
  capped_.fetch_add(1, std::memory_order_relaxed);
  return refusal;
}

void ConnectionCaps::Give(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto found = perAddress_.find(address);
  if (found == perAddress_.end()) return;
  --total_;
  // Dropping an address at zero keeps the map no larger than the set of addresses now counted.
  if (--found->second <= 0) perAddress_.erase(found);
}

}  // namespace Engine::Realtime
