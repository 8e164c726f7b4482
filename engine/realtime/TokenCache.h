// TokenCache: the token gate's kept answers, bounded in entries and bytes, each kept until its own time.
// Expiry is incremental: an insert frees at most a few expired answers and, past a bound, the answer
// that expires first, so no call holds the lock for more than a few map steps however full the cache
// is. Owned by the TokenGate; thread-safe.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/realtime/TokenVerifier.h"

namespace Engine::Realtime {

class TokenCache {
 public:
  using Clock = std::chrono::steady_clock;
  struct Limits {
    std::size_t entries = 64 * 1024;
    std::size_t bytes = 16 * 1024 * 1024;  // tokens and their bookkeeping
  };

  explicit TokenCache(Limits limits) : limits_(limits) {}

  // The answer kept for the token while it lasts.
  std::optional<TokenCheck> Find(const std::string& token, Clock::time_point now);
  // Keeps the answer until the given time (nothing when that has passed).
  void Put(const std::string& token, const TokenCheck& check, Clock::time_point until, Clock::time_point now);
  std::size_t Size() const;
  std::size_t Bytes() const;

 private:
  using Expiries = std::multimap<Clock::time_point, const std::string*>;
  struct Entry {
    TokenCheck check;
    Expiries::iterator expiry;
  };
  using Entries = std::unordered_map<std::string, Entry>;

  static std::size_t CostOf(const std::string& token);
  void Erase(Entries::iterator it);
  void MakeRoom(Clock::time_point now, std::size_t cost);

  Limits limits_;
  mutable std::mutex mutex_;  // guards everything below
  Entries entries_;
  Expiries expiries_;  // keys point into entries_, whose nodes stay put
  std::size_t bytes_ = 0;
};

}  // namespace Engine::Realtime
