#include "engine/realtime/TokenGate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <latch>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine::Realtime {
namespace {

using namespace std::chrono_literals;

// The server thread's stand-in: answers queue here and run when the test drains them.
class Inbox {
 public:
  TokenGate::Post Hook() {
    return [this](std::function<void()> fn) {
      std::lock_guard lock(mutex_);
      posted_.push_back(std::move(fn));
      arrived_.notify_all();
    };
  }
  // Runs what was posted until done holds; false after the time-out.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5000ms) {
    auto end = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex_);
    while (!done()) {
      if (posted_.empty() && !arrived_.wait_until(lock, end, [&] { return !posted_.empty(); })) return false;
      auto fn = std::move(posted_.front());
      posted_.erase(posted_.begin());
      lock.unlock();
      fn();
      lock.lock();
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::function<void()>> posted_;
};

// A backend that holds every answer until released.
struct HeldBackend {
  std::promise<void> promise;
  std::shared_future<void> released = promise.get_future().share();
  std::once_flag once;
  std::atomic<int> asked{0};
  void Release() {
    std::call_once(once, [&] { promise.set_value(); });
  }
  // Lets the held answers go before the gate joins its workers, also when a check fails early.
  struct Guard {
    HeldBackend& backend;
    ~Guard() { backend.Release(); }
  };
  TokenVerifier Verifier() {
    return [this](const std::string& token) {
      ++asked;
      released.wait();
      return TokenCheck{TokenVerdict::Valid, token == "a" ? 1 : 2};
    };
  }
};

TEST(TokenGate, OneRequestPerTokenAnswersEveryWaiterAndIsKept) {
  HeldBackend backend;
  Inbox inbox;
  TokenGate gate({backend.Verifier(), 5000ms, 60000ms, 4}, inbox.Hook());
  HeldBackend::Guard guard{backend};
  std::vector<TokenCheck> answers;
  for (int i = 0; i < 10; ++i) gate.Check("a", [&](const TokenCheck& c) { answers.push_back(c); });
  backend.Release();
  ASSERT_TRUE(inbox.RunUntil([&] { return answers.size() == 10; }));
  for (const TokenCheck& c : answers) EXPECT_EQ(c.userId, 1);
  gate.Check("a", [&](const TokenCheck& c) { answers.push_back(c); });
  ASSERT_TRUE(inbox.RunUntil([&] { return answers.size() == 11; }));
  EXPECT_EQ(answers.back().verdict, TokenVerdict::Valid);
  EXPECT_EQ(gate.Requests(), 1u) << "a reconnect storm is one backend request";
  EXPECT_EQ(backend.asked, 1);
}

TEST(TokenGate, TwoWorkersAskingForOneTokenAtOnceShareOneRequest) {
  HeldBackend backend;
  Inbox inbox;
  TokenGate gate({backend.Verifier(), 5000ms, 60000ms, 4}, inbox.Hook());
  HeldBackend::Guard guard{backend};
  // Both callers are past the first look for a waiting check before either adds one.
  std::latch bothAsking(2);
  const TokenGate::MayAsk mayAsk = [&] {
    bothAsking.arrive_and_wait();
    return true;
  };
  std::atomic<int> answered{0};
  std::thread other([&] { gate.Check("a", [&](const TokenCheck&) { ++answered; }, mayAsk); });
  gate.Check("a", [&](const TokenCheck&) { ++answered; }, mayAsk);
  other.join();
  backend.Release();
  ASSERT_TRUE(inbox.RunUntil([&] { return answered == 2; }));
  EXPECT_EQ(gate.Requests(), 1u);
  EXPECT_EQ(gate.PendingChecks(), 0u);
}

TEST(TokenGate, NoAnswerInTimeRefusesWhileOtherTokensGoOn) {
  HeldBackend backend;
  Inbox inbox;
  TokenGate gate({backend.Verifier(), 100ms, 60000ms, 2}, inbox.Hook());
  HeldBackend::Guard guard{backend};
  std::optional<TokenCheck> held, missing;
  gate.Check("a", [&](const TokenCheck& c) { held = c; });
  gate.Check("", [&](const TokenCheck& c) { missing = c; });
  ASSERT_TRUE(inbox.RunUntil([&] { return held && missing; }));
  EXPECT_EQ(held->verdict, TokenVerdict::NoAnswer);
  EXPECT_EQ(missing->verdict, TokenVerdict::Missing);
  EXPECT_EQ(gate.Requests(), 1u) << "a missing token is not worth a request";
  backend.Release();
}

// Made-up tokens faster than the backend answers: the waiting checks are bounded, the overflow is
// refused at once, and tokens whose wait ended before a worker reached them are never sent.
TEST(TokenGate, AFloodOfTokensIsBoundedAndStaleOnesAreNotAsked) {
  HeldBackend backend;
  Inbox inbox;
  TokenGate gate({backend.Verifier(), 200ms, 60000ms, 1}, inbox.Hook());
  HeldBackend::Guard guard{backend};
  constexpr int kTokens = 3000;
  int refused = 0, answered = 0;
  for (int i = 0; i < kTokens; ++i)
    gate.Check("t" + std::to_string(i), [&](const TokenCheck& c) {
      ++answered;
      if (c.verdict == TokenVerdict::NoAnswer) ++refused;
    });
  ASSERT_TRUE(inbox.RunUntil([&] { return answered == kTokens; }));
  EXPECT_EQ(refused, kTokens) << "the held backend vouched for nothing";
  backend.Release();
  gate.Check("late", [&](const TokenCheck&) { ++answered; });
  ASSERT_TRUE(inbox.RunUntil([&] { return answered == kTokens + 1; }));
  EXPECT_GE(backend.asked, 1);
  EXPECT_LE(backend.asked, 2) << "only the check in flight when the flood ended, and the late one";
}

// Keeps a window of made-up tokens in flight, as many connections presenting them would, until count
// were answered; false when they were not answered within the time-out. Tokens are numbered from first.
bool Flood(TokenGate& gate, Inbox& inbox, int count, std::size_t tokenBytes, std::chrono::milliseconds timeout,
           int first = 0) {
  constexpr int kWindow = 256;
  int sent = 0, answered = 0;
  auto end = std::chrono::steady_clock::now() + timeout;
  std::string padding(tokenBytes > 8 ? tokenBytes - 8 : 0, 'x');
  while (answered < count) {
    while (sent < count && sent - answered < kWindow)
      gate.Check(padding + std::to_string(first + sent++), [&](const TokenCheck&) { ++answered; });
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !inbox.RunUntil([&] { return sent < count ? sent - answered < kWindow / 2 : answered == count; }, left))
      return false;
  }
  return true;
}

TokenVerifier Unknowing(std::atomic<int>& asked) {
  return [&asked](const std::string&) {
    ++asked;
    return TokenCheck{TokenVerdict::Unknown, 0};
  };
}

// Once the cache is large, each answer kept must not cost a walk over all the others.
TEST(TokenGate, AFullCacheKeepsAnsweringAtItsUsualPace) {
  std::atomic<int> asked{0};
  Inbox inbox;
  TokenGate gate({Unknowing(asked), 5000ms, 60000ms, 1}, inbox.Hook());
  // Answers into a full cache against answers into an empty one, in one run; the fastest of a few
  // batches each, so that a burst of load elsewhere does not decide it.
  constexpr int kBatch = 1000, kBatches = 3, kTokens = 40000;
  auto fastest = [&](int first) {
    double best = 1e9;
    for (int b = 0; b < kBatches; ++b) {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_TRUE(Flood(gate, inbox, kBatch, 48, 60000ms, first + b * kBatch)) << "tokens from " << first;
      best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
  };
  const double emptyCache = fastest(0);
  EXPECT_TRUE(Flood(gate, inbox, kTokens - 2 * kBatches * kBatch, 48, 60000ms, kBatches * kBatch));
  const double fullCache = fastest(kTokens - kBatches * kBatch);
  EXPECT_LT(fullCache, 4 * emptyCache + 50) << "ms for " << kBatch << " answers into a full cache, against "
                                            << emptyCache << " into an empty one";
  std::optional<TokenCheck> again;
  gate.Check("x" + std::to_string(39999), [&](const TokenCheck& c) { again = c; });
  ASSERT_TRUE(inbox.RunUntil([&] { return again.has_value(); }));
  EXPECT_EQ(again->verdict, TokenVerdict::Unknown);
}

TEST(TokenGate, LongTokensAreRefusedUnaskedAndTheCacheStaysInItsBudget) {
  std::atomic<int> asked{0};
  Inbox inbox;
  TokenGate::Settings settings{Unknowing(asked), 5000ms, 60000ms, 4};
  settings.cache = {1000, 256 * 1024};
  TokenGate gate(settings, inbox.Hook());
  ASSERT_TRUE(Flood(gate, inbox, 200, 60 * 1024, 8000ms));
  EXPECT_EQ(asked, 0) << "a token longer than any the backend issues is not worth a request";
  EXPECT_EQ(gate.CachedAnswers(), 0u);

  ASSERT_TRUE(Flood(gate, inbox, 3000, settings.maxTokenBytes, 8000ms));
  EXPECT_EQ(asked, 3000);
  EXPECT_LE(gate.CachedBytes(), settings.cache.bytes);
  EXPECT_LE(gate.CachedAnswers(), settings.cache.entries);
  EXPECT_GT(gate.CachedAnswers(), 100u) << "what fits is kept";
  EXPECT_EQ(gate.PendingChecks(), 0u);
}

// A valid answer is kept for the cache time, but never past the token's own end.
TEST(TokenGate, AValidAnswerLastsNoLongerThanItsToken) {
  std::atomic<int> asked{0};
  auto ends = std::chrono::system_clock::now() + 200ms;
  Inbox inbox;
  TokenGate gate({[&](const std::string&) {
                    ++asked;
                    return TokenCheck{TokenVerdict::Valid, 1, ends};
                  },
                  5000ms, 60000ms, 1},
                 inbox.Hook());
  auto check = [&] {
    std::optional<TokenCheck> answer;
    gate.Check("a", [&](const TokenCheck& c) { answer = c; });
    EXPECT_TRUE(inbox.RunUntil([&] { return answer.has_value(); }));
  };
  check();
  check();
  EXPECT_EQ(asked, 1) << "kept while the token lives";
  while (std::chrono::system_clock::now() < ends) std::this_thread::sleep_for(5ms);
  check();
  EXPECT_EQ(asked, 2) << "asked again once the token has ended";
}

}  // namespace
}  // namespace Engine::Realtime
