/*
 * Supplies WithTimeout's timer, which fails the shared completion source unless it is stopped
 * first.
 */
#include "engine/async/TaskCombinators.h"

namespace Engine::detail {

Task<> FailAfter(TaskCompletionSource<> timeout, double seconds, DelayType type, CancellationToken stop) {
  try {
    co_await Delay(seconds, stop, type);
  } catch (const OperationCanceledException&) {
    co_return;
  }
  // Changes nothing if the task finished first.
  timeout.TrySetException(std::make_exception_ptr(TimeoutException()));
}

}  // namespace Engine::detail
