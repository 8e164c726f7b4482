/*
 * Resumes suspended coroutines from the engine's frame hooks. Add parks a handle with its Wait and
 * token, Step resumes those that are ready or cancelled, and FireTimers turns elapsed deadlines
 * into cancellations at frame start. Both lists sit in one static state whose first use installs
 * the hooks.
 */
#include "engine/async/TaskScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct WaitingTask {
  std::coroutine_handle<> handle;
  Wait wait;
  CancellationToken token;
  // Points into the suspended coroutine's own frame, so it has to be written before the handle is
  // resumed; afterwards the frame may be gone.
  bool* cancelled;
};

struct Timer {
  std::weak_ptr<detail::CancelState> state;
  double at;
};

struct SchedulerState {
  std::vector<WaitingTask> waiting;
  std::vector<Timer> timers;
};

void Step(FramePhase phase);
void FireTimers();
void EndAll();

SchedulerState& TaskSchedulerData() {
  static SchedulerState s;
  static bool hooked = [] {
    AddFrameHook(FrameHook::FrameStart, FireTimers, -1000);
    AddFrameHook(FrameHook::FixedStep, [] { Step(FramePhase::FixedUpdate); }, -1000);
    AddFrameHook(FrameHook::AfterUpdate, [] { Step(FramePhase::Update); }, -1000);
    AddFrameHook(FrameHook::EndOfFrame, [] { Step(FramePhase::EndOfFrame); }, -1000);
    // Waits still pending when the engine shuts down (or a test resets it) end cancelled, so the
    // tasks unwind and their frames are freed.
    AddShutdownHook(EndAll);
    AddResetHook(EndAll);
    return true;
  }();
  (void)hooked;
  return s;
}

void Step(FramePhase phase) {
  auto& waiting = TaskSchedulerData().waiting;
  // Waits added while resuming are looked at from the next step on.
  std::vector<std::coroutine_handle<>> ready;
  auto keep = std::stable_partition(waiting.begin(), waiting.end(), [&](WaitingTask& w) {
    // Tested before the wait itself, so a cancelled task ends at the next step of any phase, even
    // if its wait is for another one.
    if (w.token.IsCancellationRequested()) {
      *w.cancelled = true;
      return false;
    }
    return !w.wait.Ready(phase);
  });
  // Handles are copied out and their entries erased before any resume, since a resumed task may
  // call Add and reallocate the list.
  for (auto it = keep; it != waiting.end(); ++it) ready.push_back(it->handle);
  waiting.erase(keep, waiting.end());
  for (auto h : ready) h.resume();
}

void EndAll() {
  std::vector<WaitingTask> left;
  // Swapped out first, so a wait begun by an unwinding task goes to the fresh list and not the one
  // being walked.
  left.swap(TaskSchedulerData().waiting);
  TaskSchedulerData().timers.clear();
  for (WaitingTask& w : left) {
    *w.cancelled = true;
    w.handle.resume();
  }
}

void FireTimers() {
  auto& timers = TaskSchedulerData().timers;
  if (timers.empty()) return;
  const double now = Time::realtimeSinceStartupAsDouble();
  // Cancelling waits until the sweep is over, because a callback may add a timer. The strong
  // pointers keep each state alive until then.
  std::vector<std::shared_ptr<detail::CancelState>> due;
  std::erase_if(timers, [&](const Timer& t) {
    auto s = t.state.lock();
    if (!s || s->cancelled) return true;
    if (now < t.at) return false;
    due.push_back(std::move(s));
    return true;
  });
  for (auto& s : due) s->Cancel();
}

}  // namespace

void TaskScheduler::Add(std::coroutine_handle<> h, Wait wait, CancellationToken token, bool* cancelled) {
  TaskSchedulerData().waiting.push_back({h, std::move(wait), std::move(token), cancelled});
}

void TaskScheduler::CancelAt(std::shared_ptr<detail::CancelState> state, double realTime) {
  TaskSchedulerData().timers.push_back({state, realTime});
}

std::size_t TaskScheduler::WaitingCount() { return TaskSchedulerData().waiting.size(); }

}  // namespace Engine
