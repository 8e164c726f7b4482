// CancellationToken and CancellationTokenSource: a source cancels once (by hand, or after a delay of
// real time); every token of it reads as cancelled from then on and its registered callbacks run once,
// on the main thread. A default token is never cancelled. Main thread only.
//
//   Engine::CancellationTokenSource cts;
//   cts.CancelAfter(600);                     // seconds of real time
//   co_await Engine::Delay(2.0, cts.Token());
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

namespace detail {
struct CancelState {
  bool cancelled = false;
  double cancelAt = -1;  // real time; -1 for none
  std::uint64_t nextId = 0;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  void Cancel();
};
}  // namespace detail

class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  void Dispose();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<detail::CancelState> s, std::uint64_t id) : state_(s), id_(id) {}
  std::weak_ptr<detail::CancelState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const;
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const;
  // Runs at once when already cancelled.
  CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  ~CancellationTokenSource();
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->cancelled; }
  void Cancel();
  // Cancels once this much real time has passed (checked every frame).
  void CancelAfter(double seconds);
  // A source cancelled when any of the given tokens is.
  static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

 private:
  std::shared_ptr<detail::CancelState> state_;
  std::vector<CancellationRegistration> links_;
};

}  // namespace Engine
