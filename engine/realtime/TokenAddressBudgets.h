// TokenAddressBudgets: how many token checks each client address may still send to the backend, shared
// by the server's workers so that an address's budget holds whichever workers its connections are on.
// An address outlives its connections until its budget is whole again: reconnecting must not refill it.
// Used at joins and connects only; any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Engine::Realtime {

class TokenAddressBudgets {
 public:
  using Clock = std::chrono::steady_clock;

  explicit TokenAddressBudgets(int32_t perMinute) : perMinute_(perMinute) {}

  // A connection from the address begins or ends.
  void Attach(const std::string& address);
  void Detach(const std::string& address);
  // Takes one check from the address's budget, if it has one.
  bool Take(const std::string& address);

 private:
  struct Address {
    double tokens = 0;
    Clock::time_point refilled;
    int32_t peers = 0;
  };
  // Forgets addresses without connections whose budget is whole again, and the oldest past the bound.
  void ForgetIdle(Clock::time_point now);

  int32_t perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Address> addresses_;
  std::deque<std::pair<Clock::time_point, std::string>> idle_;  // oldest first
};

// Refills a budget of perMinute checks, which is also how many it holds, and takes one if it can.
template <class Bucket>
bool TakeFromBudget(Bucket& b, int32_t perMinute, std::chrono::steady_clock::time_point now) {
  double seconds = std::chrono::duration<double>(now - b.refilled).count();
  b.tokens = std::min<double>(perMinute, b.tokens + seconds * perMinute / 60.0);
  b.refilled = now;
  if (b.tokens < 1) return false;
  b.tokens -= 1;
  return true;
}

}  // namespace Engine::Realtime
