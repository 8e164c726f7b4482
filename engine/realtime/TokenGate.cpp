/*
 * Answers token checks from the cache, from a request already waiting, or by queueing a new one
 * for the worker threads. A pending check sits in pending_ by token and in byArrival_ by order
 * number, and in queued_ until a worker picks it up. Whichever comes first, the worker with the
 * verdict or the watcher at the deadline, removes it through Take and so alone answers its
 * waiters. Callbacks, the verifier and the post hook run with the gate's mutex released.
 */
#include "engine/realtime/TokenGate.h"

#include <algorithm>

namespace Engine {

const char* Describe(TokenVerdict verdict) {
  switch (verdict) {
    case TokenVerdict::Valid: return "the access token is valid";
    case TokenVerdict::Missing: return "no access token was given";
    case TokenVerdict::Expired: return "the access token has expired";
    case TokenVerdict::Unknown: return "the access token is unknown";
    case TokenVerdict::NoAnswer: return "the backend did not vouch for the access token in time";
    case TokenVerdict::Throttled: return "too many access tokens were checked from this connection; try again later";
  }
  return "the access token was refused";
}

}  // namespace Engine

namespace Engine::Realtime {

std::string RefusalOf(const TokenCheck& check, const std::string& claimedUserId) {
  if (check.verdict != TokenVerdict::Valid) return Describe(check.verdict);
  // The claim is compared as decimal text: for user 7, "7" passes and "07" is refused.
  if (!claimedUserId.empty() && claimedUserId != std::to_string(check.userId))
    return "the user id is not the one the access token names";
  return {};
}

TokenGate::TokenGate(Settings settings, Post post)
    : settings_(std::move(settings)), post_(std::move(post)), cache_(settings_.cache) {
  // The threads start in the body, once the members they use are initialized. A setting of zero or
  // less still gives one worker.
  for (int i = 0; i < std::max(1, settings_.threads); ++i) workers_.emplace_back([this] { Work(); });
  watcher_ = std::thread([this] { WatchDeadlines(); });
}

TokenGate::~TokenGate() {
  {
    // Set under the lock, so that a thread about to sleep cannot miss both the flag and the
    // wake-up. The joins then wait for verifier calls still running.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  deadlines_.notify_all();
  for (auto& t : workers_) t.join();
  watcher_.join();
}

uint64_t TokenGate::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t TokenGate::PendingChecks() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

void TokenGate::Check(const std::string& token, Done done, const MayAsk& mayAsk) {
  if (token.empty()) {
    Answer({std::move(done)}, {TokenVerdict::Missing, 0});
    return;
  }
  if (token.size() > settings_.maxTokenBytes) {
    Answer({std::move(done)}, {TokenVerdict::Unknown, 0});
    return;
  }
  if (auto hit = cache_.Find(token, Clock::now())) {
    Answer({std::move(done)}, *hit);
    return;
  }
  std::unique_lock lock(mutex_);
  // Joining a waiting check sends no request, so mayAsk is not consulted. The waiter shares the
  // deadline of the first caller.
  if (auto it = pending_.find(token); it != pending_.end()) {
    it->second.waiters.push_back(std::move(done));
    return;
  }
  // mayAsk is the caller's code and may take locks of its own, so it runs without the gate's.
  lock.unlock();
  if (mayAsk && !mayAsk()) {
    Answer({std::move(done)}, {TokenVerdict::Throttled, 0});
    return;
  }
  lock.lock();
  // Another worker may have asked for the same token while the lock was free.
  if (auto it = pending_.find(token); it != pending_.end()) {
    it->second.waiters.push_back(std::move(done));
    return;
  }
  if (pending_.size() >= settings_.maxPending) {
    lock.unlock();
    Answer({std::move(done)}, {TokenVerdict::NoAnswer, 0});
    return;
  }
  Pending& pending = pending_[token];
  // Order numbers rise under the lock and the time-out is the same for all, so the lowest order
  // also has the earliest deadline. WatchDeadlines relies on this to look at the first entry only.
  pending.order = ++lastOrder_;
  pending.deadline = Clock::now() + settings_.timeout;
  pending.waiters.push_back(std::move(done));
  byArrival_.emplace(pending.order, token);
  queued_.insert(pending.order);
  lock.unlock();
  work_.notify_one();
  deadlines_.notify_one();
}

std::vector<TokenGate::Done> TokenGate::Take(std::unordered_map<std::string, Pending>::iterator it) {
  std::vector<Done> waiters = std::move(it->second.waiters);
  byArrival_.erase(it->second.order);
  // Does nothing if a worker already has the check; otherwise it keeps a timed-out token from
  // being sent at all.
  queued_.erase(it->second.order);
  pending_.erase(it);
  return waiters;
}

void TokenGate::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    uint64_t order = *queued_.begin();
    // Only the queue entry goes; the check stays in pending_ while the verifier runs, so that
    // later callers can still join it.
    queued_.erase(queued_.begin());
    std::string token = byArrival_.at(order);
    ++requests_;
    lock.unlock();
    TokenCheck check = settings_.verify ? settings_.verify(token) : TokenCheck{};
    // Kept before the pending check is removed, so that a caller arriving after the removal can
    // find the answer in the cache.
    if (!IsUnanswered(check.verdict)) Remember(token, check);
    lock.lock();
    auto it = pending_.find(token);
    // The same token may be pending again under a new number: if order 5 timed out and 9 now
    // waits, this answer must not take the waiters of 9.
    if (it == pending_.end() || it->second.order != order) continue;  // timed out; the answer serves the next try
    std::vector<Done> waiters = Take(it);
    lock.unlock();
    Answer(std::move(waiters), check);
    lock.lock();
  }
}

void TokenGate::WatchDeadlines() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (byArrival_.empty()) {
      // Without pending checks there is no deadline to sleep until; Check or the destructor wakes
      // the thread.
      deadlines_.wait(lock);
      continue;
    }
    auto first = pending_.find(byArrival_.begin()->second);
    // A copy: the entry may be erased while the wait has the lock released.
    const Clock::time_point deadline = first->second.deadline;
    if (deadline > Clock::now()) {
      deadlines_.wait_until(lock, deadline);
      // Starts over after waking, since the first check may have been answered meanwhile or the
      // gate may be stopping.
      continue;
    }
    std::vector<Done> waiters = Take(first);
    lock.unlock();
    Answer(std::move(waiters), {TokenVerdict::NoAnswer, 0});
    lock.lock();
  }
}

// A valid answer is kept no longer than the token lives, by the backend's word.
void TokenGate::Remember(const std::string& token, const TokenCheck& check) {
  auto now = Clock::now();
  auto until = now + settings_.cacheTime;
  if (check.verdict == TokenVerdict::Valid && check.expiresAt) {
    // The token's end is wall-clock time and the cache runs on the steady clock, so only the time
    // left is carried over. With 30 seconds of cache time and 10 left, the answer stays 10; with
    // none left, Put keeps nothing.
    auto left = *check.expiresAt - std::chrono::system_clock::now();
    until = std::min(until, now + std::chrono::duration_cast<Clock::duration>(left));
  }
  cache_.Put(token, check, until, now);
}

void TokenGate::Answer(std::vector<Done> waiters, TokenCheck check) {
  // Each waiter is posted on its own with a copy of the answer, so none runs inside this call's
  // loop unless the hook itself runs it.
  for (Done& done : waiters) post_([done = std::move(done), check] { done(check); });
}

}  // namespace Engine::Realtime
