// SessionBudget: what the networked objects of one session may hold, per player and in all, in objects
// and state words, so that one player cannot make the session too big to join. Owned by ServerSession;
// server thread only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Engine::Realtime {

class SessionBudget {
 public:
  struct Limits {
    int32_t objectsPerPlayer = 256;
    int32_t wordsPerPlayer = 64 * 1024;
    int32_t objectsPerSession = 4096;
    int32_t wordsPerSession = 1024 * 1024;
  };

  explicit SessionBudget(Limits limits) : limits_(limits) {}

  // Why one more object of this many words would pass a budget of the player's or the session's;
  // empty when it fits.
  std::string Refusal(int32_t player, std::size_t words) const;
  void Add(int32_t player, std::size_t words);
  void Remove(int32_t player, std::size_t words);

 private:
  struct Usage {
    int64_t objects = 0;
    int64_t words = 0;
  };
  Limits limits_;
  std::unordered_map<int32_t, Usage> players_;
  Usage total_;
};

}  // namespace Engine::Realtime
