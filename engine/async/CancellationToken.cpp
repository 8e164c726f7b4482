/*
 * Keeps one CancelState shared by a source and its tokens; cancelling it sets the flag and runs
 * the registered callbacks. Registrations and links between sources hold it weakly, so they don't
 * prolong its life. Delayed cancellation goes through TaskScheduler, which ends in the same
 * Cancel.
 */
#include "engine/async/CancellationToken.h"

#include <algorithm>

#include "engine/async/TaskErrors.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Time.h"

namespace Engine {

void detail::CancelState::Cancel() {
  if (cancelled) return;
  // Set before the callbacks run, so one that cancels again returns at once and one that registers
  // runs its function directly instead of changing the list.
  cancelled = true;
  auto run = std::move(callbacks);
  callbacks.clear();
  for (auto& [id, fn] : run) fn();
}

void CancellationRegistration::Dispose() {
  if (auto s = state_.lock()) std::erase_if(s->callbacks, [this](const auto& c) { return c.first == id_; });
  state_.reset();
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  if (state_->cancelled) {
    callback();
    return {};
  }
  std::uint64_t id = ++state_->nextId;
  state_->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
  for (auto& link : links_) link.Dispose();
}

void CancellationTokenSource::Cancel() { state_->Cancel(); }

void CancellationTokenSource::CancelAfter(double seconds) {
  if (state_->cancelled) return;
  if (seconds <= 0) {
    Cancel();
    return;
  }
  // Deadlines add up rather than replace each other: after CancelAfter(5) and then
  // CancelAfter(60), the source cancels at about 5 seconds.
  TaskScheduler::CancelAt(state_, Time::realtimeSinceStartupAsDouble() + seconds);
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
  CancellationTokenSource linked;
  std::weak_ptr<detail::CancelState> weak = linked.state_;
  for (const CancellationToken& t : tokens) {
    // Register calls back at once for a token already cancelled, so the linked source can be
    // returned cancelled.
    linked.links_.push_back(t.Register([weak] {
      if (auto s = weak.lock()) s->Cancel();
    }));
  }
  return linked;
}

}  // namespace Engine
