// TaskCompletionSource<T>: a task completed by hand: by a callback API (an HTTP transfer, a realtime
// reply, a popup closing) through TrySetResult, TrySetException or TrySetCanceled. The first of them
// wins. Call it on the main thread (post from other threads). Copies share one completion; when the
// last copy goes without completing, its tasks end cancelled rather than wait for ever.
//
//   Engine::TaskCompletionSource<bool> closed;
//   popup.onClose = [closed]() mutable { closed.TrySetResult(true); };
//   bool ok = co_await closed.GetTask();
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/async/Task.h"

namespace Engine {

template <class T = void>
class TaskCompletionSource {
  using Value = std::conditional_t<std::is_void_v<T>, bool, T>;
  struct State {
    std::optional<Value> value;
    std::exception_ptr error;
    bool done = false;
    std::coroutine_handle<> waiter;
    int sources = 0;  // live TaskCompletionSource copies; awaiters hold the state but don't count
  };

 public:
  TaskCompletionSource() : s_(std::make_shared<State>()) { s_->sources = 1; }
  TaskCompletionSource(const TaskCompletionSource& other) : s_(other.s_) { ++s_->sources; }
  TaskCompletionSource& operator=(const TaskCompletionSource& other) {
    TaskCompletionSource copy(other);
    std::swap(s_, copy.s_);
    return *this;
  }
  ~TaskCompletionSource() {
    if (s_ && --s_->sources == 0 && !s_->done) TrySetCanceled();
  }

  // A task that completes with this source. Each call gives a new task over the same completion.
  Task<T> GetTask() const { return Await(s_); }
  bool IsCompleted() const { return s_->done; }

  template <class U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    if (s_->done) return false;
    s_->value.emplace(std::move(value));
    return Finish();
  }
  template <class U = T>
    requires std::is_void_v<U>
  bool TrySetResult() {
    if (s_->done) return false;
    s_->value.emplace(true);
    return Finish();
  }
  bool TrySetException(std::exception_ptr error) {
    if (s_->done) return false;
    s_->error = error;
    return Finish();
  }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

 private:
  struct Signal {
    std::shared_ptr<State> s;
    bool await_ready() const noexcept { return s->done; }
    void await_suspend(std::coroutine_handle<> h) noexcept { s->waiter = h; }
    T await_resume() {
      if (s->error) std::rethrow_exception(s->error);
      if constexpr (!std::is_void_v<T>) return *s->value;
    }
  };

  // The awaiter is a named local: g++ 12 destroys a braced temporary awaiter twice.
  static Task<T> Await(std::shared_ptr<State> s) {
    Signal signal{std::move(s)};
    if constexpr (std::is_void_v<T>) {
      co_await signal;
    } else {
      co_return co_await signal;
    }
  }

  bool Finish() {
    s_->done = true;
    if (auto w = std::exchange(s_->waiter, {})) w.resume();
    return true;
  }

  std::shared_ptr<State> s_;
};

}  // namespace Engine
