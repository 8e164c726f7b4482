#include "engine/realtime/TokenGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <optional>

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

}  // namespace
}  // namespace Engine::Realtime
