// TokenGate: the server's way to the token verifier. Checks run on worker threads of their own with a
// time-out; one request per token is in flight however many connections present it, and answers are
// kept for a short while, so that a reconnect storm does not become a storm of backend requests. Every
// answer reaches its caller through the post hook (the server's I/O thread), never inside Check. Owned
// by the server core; Check from the server thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/realtime/TokenVerifier.h"

namespace Engine::Realtime {

class TokenGate {
 public:
  using Clock = std::chrono::steady_clock;
  using Post = std::function<void(std::function<void()>)>;
  using Done = std::function<void(const TokenCheck&)>;

  struct Settings {
    TokenVerifier verify;  // none: every token goes unanswered
    std::chrono::milliseconds timeout{2000};
    std::chrono::milliseconds cacheTime{30000};
    int threads = 8;
  };

  TokenGate(Settings settings, Post post);
  ~TokenGate();
  TokenGate(const TokenGate&) = delete;
  TokenGate& operator=(const TokenGate&) = delete;

  void Check(const std::string& token, Done done);
  // How many checks went to the verifier.
  uint64_t Requests() const;

 private:
  struct Pending {
    Clock::time_point deadline;
    std::vector<Done> waiters;
  };
  struct Cached {
    TokenCheck check;
    Clock::time_point until;
  };

  void Work();
  void WatchDeadlines();
  void Answer(std::vector<Done> waiters, TokenCheck check);
  void Remember(const std::string& token, const TokenCheck& check);

  Settings settings_;
  Post post_;
  mutable std::mutex mutex_;  // guards everything below
  std::condition_variable work_;
  std::condition_variable deadlines_;
  bool stopping_ = false;
  uint64_t requests_ = 0;
  std::deque<std::string> queue_;
  std::map<std::string, Pending> pending_;
  std::unordered_map<std::string, Cached> cache_;
  std::vector<std::thread> workers_;
  std::thread watcher_;
};

// Why a chat or voice connect is refused; empty when the check vouches for the token and the user id the
// client claims is empty or the one the token names.
std::string RefusalOf(const TokenCheck& check, const std::string& claimedUserId);

}  // namespace Engine::Realtime
