/*
 * Holds the parts of tasks that need no template: sorting and logging stored exceptions, running
 * completion callbacks, and building cancellable waits. The wait functions only pair a Wait with a
 * token; TaskScheduler gets both when the result is awaited.
 */
#include "engine/async/Task.h"

#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace detail {

// An exception_ptr can't be asked for its type, so it is rethrown and caught here. It must not be
// null; IsCanceled checks that through IsFaulted first.
bool IsCancellation(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

void ReportUnobserved(std::exception_ptr error) {
  // Cancellation is how a flow is told to stop: not a failure anyone must hear of.
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
  } catch (const std::exception& e) {
    Debug::LogException(std::string("unobserved task failure: ") + e.what());
  } catch (...) {
    Debug::LogException("unobserved task failure");
  }
}

// Runs inside the final suspend, which is noexcept, so an escaping exception would end the
// program. Catching per callback also lets the later ones run.
void RunCallbacks(std::vector<std::function<void()>>& callbacks) noexcept {
  for (auto& cb : callbacks) {
    try {
      cb();
    } catch (const std::exception& e) {
      Debug::LogException(std::string("task completion callback failed: ") + e.what());
    } catch (...) {
      Debug::LogException("task completion callback failed");
    }
  }
}

}  // namespace detail

CancellableWait Delay(double seconds, CancellationToken token, DelayType type) {
  auto kind = type == DelayType::Realtime ? Wait::Kind::SecondsRealtime : Wait::Kind::Seconds;
  return {Wait::Begin(kind, seconds), std::move(token)};
}

CancellableWait NextFrame(CancellationToken token) {
  return {Wait::Begin(Wait::Kind::NextFrame), std::move(token)};
}

CancellableWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  return {Wait::Begin(Wait::Kind::Until, 0, std::move(predicate)), std::move(token)};
}

CancellableWait WaitWhile(std::function<bool()> predicate, CancellationToken token) {
  return {Wait::Begin(Wait::Kind::While, 0, std::move(predicate)), std::move(token)};
}

Task<> CompletedTask() { co_return; }

}  // namespace Engine
