// Task<T>: an awaitable task written as a C++ coroutine. It starts at once and runs until its first
// wait, like an async method; awaiting tasks resume on the main loop. A failed or cancelled task
// rethrows to its awaiter; a task nobody awaits that fails is logged, never lost silently. Dropping a
// running Task lets it run on to the end (fire and forget). Main thread only.
//
//   Engine::Task<int> CountDown(Engine::CancellationToken token) {
//     co_await Engine::Delay(1.0, token);   // game time
//     co_return 3;
//   }
//   Engine::Task<> Flow() {
//     int n = co_await CountDown({});
//     co_await Engine::NextFrame();
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskErrors.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Wait.h"

namespace Engine {

template <class T = void>
class Task;

namespace detail {

void ReportUnobserved(std::exception_ptr error);
bool IsCancellation(std::exception_ptr error);
void RunCallbacks(std::vector<std::function<void()>>& callbacks) noexcept;

struct TaskPromiseBase {
  std::coroutine_handle<> continuation;
  std::vector<std::function<void()>> onDone;
  std::exception_ptr exception;
  bool detached = false;
  bool observed = false;

  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      TaskPromiseBase& p = h.promise();
      auto callbacks = std::move(p.onDone);
      const auto next = p.continuation;
      const bool detached = p.detached;
      RunCallbacks(callbacks);
      if (next) return next;
      if (detached) {
        if (p.exception && !p.observed) ReportUnobserved(p.exception);
        h.destroy();
      }
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { exception = std::current_exception(); }
  // The waits of engine/core (NextFrame, WaitForSeconds, WaitUntil, ...) work in tasks too; one that
  // the scheduler ends (at shutdown) throws OperationCanceledException, as a cancelled wait does.
  bool waitEnded = false;
  void Suspend(Wait wait, std::coroutine_handle<> h) {
    waitEnded = false;
    TaskScheduler::Add(h, std::move(wait), {}, &waitEnded);
  }
  void AfterWait() {
    if (waitEnded) throw OperationCanceledException();
  }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  std::optional<T> value;
  Task<T> get_return_object();
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
  Task<void> get_return_object();
  void return_void() {}
};

}  // namespace detail

template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Release();
      h_ = std::exchange(other.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  ~Task() { Release(); }

  bool IsValid() const { return static_cast<bool>(h_); }
  bool IsCompleted() const { return h_ && h_.done(); }
  bool IsFaulted() const { return IsCompleted() && h_.promise().exception; }
  bool IsCanceled() const { return IsFaulted() && detail::IsCancellation(h_.promise().exception); }
  bool IsCompletedSuccessfully() const { return IsCompleted() && !h_.promise().exception; }
  std::exception_ptr Exception() const { return IsCompleted() ? h_.promise().exception : nullptr; }

  // The result of a completed task; rethrows its failure.
  decltype(auto) Result() {
    auto& p = h_.promise();
    p.observed = true;
    if (p.exception) std::rethrow_exception(p.exception);
    if constexpr (!std::is_void_v<T>) return (*p.value);
  }

  // Runs `fn` when the task completes (at once when it already has).
  void OnCompleted(std::function<void()> fn) {
    if (!h_) return;
    if (h_.done()) {
      fn();
    } else {
      h_.promise().onDone.push_back(std::move(fn));
    }
  }

  // Lets the task run on without an owner; a failure is logged.
  void Forget() { Release(); }

  auto operator co_await() & noexcept { return Awaiter<false>{h_}; }
  auto operator co_await() && noexcept { return Awaiter<true>{h_}; }

 private:
  friend struct detail::TaskPromise<T>;
  explicit Task(Handle h) : h_(h) {}

  template <bool Move>
  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return !h || h.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { h.promise().continuation = awaiting; }
    T await_resume() {
      if (!h) throw std::logic_error("awaited an empty task");
      auto& p = h.promise();
      p.continuation = {};
      p.observed = true;
      if (p.exception) std::rethrow_exception(p.exception);
      if constexpr (!std::is_void_v<T>) {
        if constexpr (Move) {
          return std::move(*p.value);
        } else {
          return *p.value;
        }
      }
    }
  };

  void Release() {
    if (!h_) return;
    auto& p = h_.promise();
    if (h_.done()) {
      if (p.exception && !p.observed) detail::ReportUnobserved(p.exception);
      h_.destroy();
    } else {
      p.detached = true;
    }
    h_ = {};
  }

  Handle h_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

// ---- Waits with cancellation ------------------------------------------------------------------

struct CancellableWait {
  Wait wait;
  CancellationToken token;
  bool cancelled = false;
  bool await_ready() {
    cancelled = token.IsCancellationRequested();
    return cancelled;
  }
  void await_suspend(std::coroutine_handle<> h) { TaskScheduler::Add(h, wait, token, &cancelled); }
  void await_resume() const {
    if (cancelled) throw OperationCanceledException();
  }
};

enum class DelayType { DeltaTime, Realtime };

// Waits `seconds` of game time (or real time); at least until the next frame.
CancellableWait Delay(double seconds, CancellationToken token = {}, DelayType type = DelayType::DeltaTime);
CancellableWait NextFrame(CancellationToken token);
CancellableWait WaitUntil(std::function<bool()> predicate, CancellationToken token);
CancellableWait WaitWhile(std::function<bool()> predicate, CancellationToken token);

// A task that has already completed.
Task<> CompletedTask();
template <class T>
Task<T> FromResult(T value) {
  co_return value;
}

}  // namespace Engine
