/*
 * Maps tokens to their answers, with a second map ordered by expiry that gives the next answer to
 * drop without a scan. Put makes room before it inserts, and removals go through Erase, which
 * keeps both maps and the byte count in step. Erase and MakeRoom need the mutex held by their
 * caller.
 */
#include "engine/realtime/TokenCache.h"

namespace Engine::Realtime {
namespace {

// Expired answers an insert frees besides the room it needs: enough to outpace the inserts.
constexpr int kExpiredPerInsert = 2;
// A map node, its expiry node and the answer, roughly.
constexpr std::size_t kEntryOverhead = 128;

}  // namespace

std::size_t TokenCache::CostOf(const std::string& token) { return token.size() + kEntryOverhead; }

std::optional<TokenCheck> TokenCache::Find(const std::string& token, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(token);
  if (it == entries_.end()) return std::nullopt;
  if (it->second.expiry->first <= now) {
    Erase(it);
    return std::nullopt;
  }
  return it->second.check;
}

void TokenCache::Put(const std::string& token, const TokenCheck& check, Clock::time_point until,
                     Clock::time_point now) {
  std::size_t cost = CostOf(token);
  // An answer that could not fit even an empty cache stops here, before MakeRoom would drop all
  // the others for it.
  if (until <= now || cost > limits_.bytes || limits_.entries == 0) return;
  std::lock_guard lock(mutex_);
  if (auto old = entries_.find(token); old != entries_.end()) Erase(old);
  MakeRoom(now, cost);
  auto [it, added] = entries_.emplace(token, Entry{check, {}});
  // The expiry points at the key inside the map node, so the entry goes in first and gets its
  // iterator afterwards.
  it->second.expiry = expiries_.emplace(until, &it->first);
  bytes_ += cost;
}

void TokenCache::MakeRoom(Clock::time_point now, std::size_t cost) {
  for (int i = 0; i < kExpiredPerInsert && !expiries_.empty() && expiries_.begin()->first <= now; ++i)
    Erase(entries_.find(*expiries_.begin()->second));
  while (!expiries_.empty() && (entries_.size() >= limits_.entries || bytes_ + cost > limits_.bytes))
    Erase(entries_.find(*expiries_.begin()->second));
}

void TokenCache::Erase(Entries::iterator it) {
  bytes_ -= CostOf(it->first);
  // The entry holds the iterator to its expiry node, so that node must go before the entry does.
  expiries_.erase(it->second.expiry);
  entries_.erase(it);
}

std::size_t TokenCache::Size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

std::size_t TokenCache::Bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

}  // namespace Engine::Realtime
