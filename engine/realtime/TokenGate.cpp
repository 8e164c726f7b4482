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
  }
  return "the access token was refused";
}

}  // namespace Engine

namespace Engine::Realtime {
namespace {

// Past this many kept answers, expired ones are swept on the next insert.
constexpr std::size_t kCacheSweepAt = 4096;
// Checks waiting for the backend at once; past it a newcomer is answered at once as unanswered, so a
// flood of made-up tokens costs the server bounded memory and the backend bounded requests.
constexpr std::size_t kMaxPending = 1024;

}  // namespace

std::string RefusalOf(const TokenCheck& check, const std::string& claimedUserId) {
  if (check.verdict != TokenVerdict::Valid) return Describe(check.verdict);
  if (!claimedUserId.empty() && claimedUserId != std::to_string(check.userId))
    return "the user id is not the one the access token names";
  return {};
}

TokenGate::TokenGate(Settings settings, Post post) : settings_(std::move(settings)), post_(std::move(post)) {
  for (int i = 0; i < std::max(1, settings_.threads); ++i) workers_.emplace_back([this] { Work(); });
  watcher_ = std::thread([this] { WatchDeadlines(); });
}

TokenGate::~TokenGate() {
  {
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

void TokenGate::Check(const std::string& token, Done done) {
  if (token.empty()) {
    Answer({std::move(done)}, {TokenVerdict::Missing, 0});
    return;
  }
  std::unique_lock lock(mutex_);
  if (auto hit = cache_.find(token); hit != cache_.end() && hit->second.until > Clock::now()) {
    TokenCheck check = hit->second.check;
    lock.unlock();
    Answer({std::move(done)}, check);
    return;
  }
  if (pending_.size() >= kMaxPending && !pending_.count(token)) {
    lock.unlock();
    Answer({std::move(done)}, {TokenVerdict::NoAnswer, 0});
    return;
  }
  auto [it, fresh] = pending_.try_emplace(token);
  it->second.waiters.push_back(std::move(done));
  if (!fresh) return;
  it->second.deadline = Clock::now() + settings_.timeout;
  queue_.push_back(token);
  lock.unlock();
  work_.notify_one();
  deadlines_.notify_one();
}

void TokenGate::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::string token = std::move(queue_.front());
    queue_.pop_front();
    if (!pending_.count(token)) continue;  // timed out while queued: nobody waits for this answer
    ++requests_;
    lock.unlock();
    TokenCheck check = settings_.verify ? settings_.verify(token) : TokenCheck{};
    lock.lock();
    if (check.verdict != TokenVerdict::NoAnswer) Remember(token, check);
    auto it = pending_.find(token);
    if (it == pending_.end()) continue;  // timed out already; the answer still serves the next try
    std::vector<Done> waiters = std::move(it->second.waiters);
    pending_.erase(it);
    lock.unlock();
    Answer(std::move(waiters), check);
    lock.lock();
  }
}

void TokenGate::WatchDeadlines() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (pending_.empty()) {
      deadlines_.wait(lock);
      continue;
    }
    auto first = std::min_element(pending_.begin(), pending_.end(),
                                  [](const auto& a, const auto& b) { return a.second.deadline < b.second.deadline; });
    // A copy: the entry may be erased while the wait has the lock released.
    const Clock::time_point deadline = first->second.deadline;
    if (deadline > Clock::now()) {
      deadlines_.wait_until(lock, deadline);
      continue;
    }
    std::vector<Done> waiters = std::move(first->second.waiters);
    pending_.erase(first);
    lock.unlock();
    Answer(std::move(waiters), {TokenVerdict::NoAnswer, 0});
    lock.lock();
  }
}

void TokenGate::Remember(const std::string& token, const TokenCheck& check) {
  auto now = Clock::now();
  if (cache_.size() >= kCacheSweepAt)
    std::erase_if(cache_, [&](const auto& entry) { return entry.second.until <= now; });
  cache_[token] = {check, now + settings_.cacheTime};
}

void TokenGate::Answer(std::vector<Done> waiters, TokenCheck check) {
  for (Done& done : waiters) post_([done = std::move(done), check] { done(check); });
}

}  // namespace Engine::Realtime
