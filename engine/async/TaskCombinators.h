// Combinators over running tasks: wait for all, wait for the first, and bound a wait by a time-out.
// Tasks start when they are made, so these only decide how long the caller waits.
//
//   std::vector<Engine::Task<int>> parts; ...
//   std::vector<int> all = co_await Engine::WhenAll(std::move(parts));
//   int n = co_await Engine::WithTimeout(FetchCount(), 600);   // TimeoutException after 600 s
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace Engine {

// Waits for every task, then rethrows the first failure, if any.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<T> results;
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      results.push_back(co_await t);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  co_return results;
}

inline Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

// The index of the first task to complete (successfully or not). The tasks stay the caller's.
template <class T>
Task<std::size_t> WhenAny(std::vector<Task<T>>& tasks) {
  TaskCompletionSource<std::size_t> first;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    tasks[i].OnCompleted([first, i]() mutable { first.TrySetResult(i); });
  }
  co_return co_await first.GetTask();
}

namespace detail {
Task<> FailAfter(TaskCompletionSource<> timeout, double seconds, DelayType type, CancellationToken stop);
}

// The task's result, or a TimeoutException once `seconds` of real time have passed first; the task
// itself runs on.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds, DelayType type = DelayType::Realtime) {
  TaskCompletionSource<> timedOut;
  CancellationTokenSource stopTimer;
  detail::FailAfter(timedOut, seconds, type, stopTimer.Token()).Forget();
  task.OnCompleted([timedOut]() mutable { timedOut.TrySetResult(); });
  co_await timedOut.GetTask();  // throws on time-out
  stopTimer.Cancel();
  if constexpr (std::is_void_v<T>) {
    co_await std::move(task);
  } else {
    co_return co_await std::move(task);
  }
}

}  // namespace Engine
