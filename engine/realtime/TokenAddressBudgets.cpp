/*
 * Keeps one token budget per client address, all under one mutex. Attach and Detach count the
 * address's connections, and Take charges the budget only while the address is known. The last
 * Detach queues the address in idle_, and later Attach calls sweep that queue.
 */
#include "engine/realtime/TokenAddressBudgets.h"

#include <algorithm>

namespace Engine::Realtime {
namespace {

// Addresses kept without a connection, at most; each is a few dozen bytes.
constexpr std::size_t kMaxIdleTokenAddresses = 16 * 1024;

}  // namespace

void TokenAddressBudgets::Attach(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto now = Clock::now();
  ForgetIdle(now);
  auto [it, first] = addresses_.try_emplace(address);
  if (first) {
    it->second.tokens = perMinute_;
    it->second.refilled = now;
  }
  ++it->second.peers;
}

void TokenAddressBudgets::Detach(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto it = addresses_.find(address);
  if (it != addresses_.end() && --it->second.peers <= 0) idle_.emplace_back(Clock::now(), address);
}

bool TokenAddressBudgets::Take(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto it = addresses_.find(address);
  return it != addresses_.end() && TakeFromBudget(it->second, perMinute_, Clock::now());
}

void TokenAddressBudgets::ForgetIdle(Clock::time_point now) {
  // The budget refills by perMinute / 60 a second, so a minute fills even an empty one: 1200 a
  // minute is 20 a second.
  while (!idle_.empty() &&
         (idle_.size() > kMaxIdleTokenAddresses || now - idle_.front().first >= std::chrono::minutes(1))) {
    auto address = addresses_.find(idle_.front().second);
    // An address that has connected again stays; only its queue entry goes.
    if (address != addresses_.end() && address->second.peers <= 0) addresses_.erase(address);
    idle_.pop_front();
  }
}

}  // namespace Engine::Realtime
