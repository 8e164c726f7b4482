// TokenGate: the server's way to the token verifier. Checks run on worker threads of their own with a
// time-out; one request per token is in flight however many connections present it, and answers are
// kept for a short while (a valid one no longer than the token lives), so that a reconnect storm does
// not become a storm of backend requests. What it holds is bounded: kept answers in entries and bytes,
// waiting checks in number, tokens in length. Every answer reaches its caller through the post hook
// (the server's I/O thread), never inside Check. Owned by the server core; Check from the server thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/realtime/TokenCache.h"
#include "engine/realtime/TokenVerifier.h"

namespace Engine::Realtime {

class TokenGate {
 public:
  using Clock = std::chrono::steady_clock;
  using Post = std::function<void(std::function<void()>)>;
  using Done = std::function<void(const TokenCheck&)>;
  // Asked once a check has to go to the verifier; false answers it Throttled instead.
  using MayAsk = std::function<bool()>;

  struct Settings {
    TokenVerifier verify;  // none: every token goes unanswered
    std::chrono::milliseconds timeout{2000};
    std::chrono::milliseconds cacheTime{30000};
    int threads = 8;
    std::size_t maxTokenBytes = 1024;  // longer ones are unknown without asking; real ones are far shorter
    std::size_t maxPending = 1024;     // checks waiting for the verifier; past it a newcomer goes unanswered
    TokenCache::Limits cache{};
  };

  TokenGate(Settings settings, Post post);
  ~TokenGate();
  TokenGate(const TokenGate&) = delete;
  TokenGate& operator=(const TokenGate&) = delete;

  void Check(const std::string& token, Done done, const MayAsk& mayAsk = {});
  // How many checks went to the verifier.
  uint64_t Requests() const;
  std::size_t CachedAnswers() const { return cache_.Size(); }
  std::size_t CachedBytes() const { return cache_.Bytes(); }
  std::size_t PendingChecks() const;

 private:
  struct Pending {
    uint64_t order = 0;
    Clock::time_point deadline;
    std::vector<Done> waiters;
  };

  void Work();
  void WatchDeadlines();
  void Answer(std::vector<Done> waiters, TokenCheck check);
  // Removes a pending check and hands back its waiters.
  std::vector<Done> Take(std::unordered_map<std::string, Pending>::iterator it);
  void Remember(const std::string& token, const TokenCheck& check);

  Settings settings_;
  Post post_;
  TokenCache cache_;  // locks on its own, so that a hit never waits for the gate
  mutable std::mutex mutex_;  // guards everything below
  std::condition_variable work_;
  std::condition_variable deadlines_;
  bool stopping_ = false;
  uint64_t requests_ = 0;
  uint64_t lastOrder_ = 0;
  std::unordered_map<std::string, Pending> pending_;
  // Pending checks by arrival, which is also deadline order; queued_ are those no worker has taken.
  std::map<uint64_t, std::string> byArrival_;
  std::set<uint64_t> queued_;
  std::vector<std::thread> workers_;
  std::thread watcher_;
};

// Why a chat or voice connect is refused; empty when the check vouches for the token and the user id the
// client claims is empty or the one the token names.
std::string RefusalOf(const TokenCheck& check, const std::string& claimedUserId);

}  // namespace Engine::Realtime
