/*
 * Counts progress towards a goal and tells listeners about it. A report passes through the action,
 * which works out the new count, and then through the setter, which clamps it and derives the
 * state.
 */
#include "plimora/games/MiboTask.h"

#include <algorithm>

namespace Plimora {

void MiboTask::SetState(TaskState state) {
  const TaskState previous = _state;
  _state = state;
  OnStateChanged.Invoke(*this, state, previous);
}

// With a goal of 5 and a count of 4, a value of 7 is stored as 5, then the state event (Completed)
// and the count event (5, 4) follow. The count is stored first, so state listeners already read
// the new one.
void MiboTask::SetCurrentSuccessCount(std::int32_t value) {
  const std::int32_t goal = std::max(_requestSuccessCountToComplete, 0);
  const std::int32_t clamped = std::clamp(value, 0, goal);
  const std::int32_t previous = _currentSuccessCount;
  _currentSuccessCount = clamped;
  if (clamped == previous) return;
  SetState(clamped == goal ? TaskState::Completed : TaskState::Running);
  OnSuccessCountChanged.Invoke(*this, clamped, previous);
}

void MiboTask::Start() {
  SetState(TaskState::Running);
  if (_initialValue) _currentSuccessCount = _initialValue->GetValue(*this);
}

void MiboTask::ReceiveReport(std::int32_t successCount) {
  if (!_action) return;
  SetCurrentSuccessCount(_action->Run(*this, _currentSuccessCount, successCount));
}

bool MiboTask::IsTarget(const std::optional<std::string>& categoryText, const TaskTargetValue& targetValue) const {
  if (IsComplete() || !Category::Matches(_category.get(), categoryText)) return false;
  return std::ranges::any_of(_targets, [&](const auto& target) { return target && target->IsEqual(targetValue); });
}

void MiboTask::End() {
  OnStateChanged.Clear();
  OnSuccessCountChanged.Clear();
}

std::shared_ptr<MiboTask> MiboTask::Clone() const {
  auto copy = std::make_shared<MiboTask>(*this);
  copy->End();
  copy->_owner = nullptr;
  return copy;
}

}  // namespace Plimora
