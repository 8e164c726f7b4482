// MiboTask: the one task of a scripted mission: which reports it counts (category and targets), how a
// report changes its count (its action) and the goal that completes it. Category, action, targets and
// initial value are shared with the asset; a running mission works on its own copy of the task. A
// data asset held by std::shared_ptr; main thread only.
//
//   task->ReceiveReport(1);   // through the action, clamped to 0 .. goal
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "plimora/games/Category.h"
#include "plimora/games/InitialValue.h"
#include "plimora/games/TaskBasicAction.h"
#include "plimora/games/TaskTarget.h"

namespace Plimora {

class Mission;

enum class TaskState : std::int32_t { Inactive = 0, Running = 1, Completed = 2 };

class MiboTask : public Engine::DataAsset {
 public:
  // The content.
  std::shared_ptr<const Category> _category;
  std::string _descriptionContent;
  std::shared_ptr<const TaskBasicAction> _action;
  std::vector<std::shared_ptr<const TaskTarget>> _targets;
  std::shared_ptr<const InitialValue> _initialValue;
  std::int32_t _requestSuccessCountToComplete = 0;

  Engine::Event<MiboTask&, TaskState, TaskState> OnStateChanged;
  Engine::Event<MiboTask&, std::int32_t, std::int32_t> OnSuccessCountChanged;

  const Category* GetCategory() const { return _category.get(); }
  std::int32_t RequestSuccessCountToComplete() const { return _requestSuccessCountToComplete; }
  TaskState State() const { return _state; }
  void SetState(TaskState state);
  bool IsComplete() const { return _state == TaskState::Completed; }
  std::int32_t CurrentSuccessCount() const { return _currentSuccessCount; }
  // Clamped to 0 .. goal; a change moves the state to Completed at the goal, else Running, and raises
  // both events. An unchanged count raises nothing.
  void SetCurrentSuccessCount(std::int32_t value);
  Mission* Owner() const { return _owner; }

  void SetUp(Mission* owner) { _owner = owner; }
  void Start();
  void ReceiveReport(std::int32_t successCount);
  bool IsTarget(const std::optional<std::string>& categoryText, const TaskTargetValue& targetValue) const;
  // At the goal, without events.
  void Complete() { _currentSuccessCount = _requestSuccessCountToComplete; }
  void End();
  // A fresh run of the same content: no listeners, no owner.
  std::shared_ptr<MiboTask> Clone() const;

  // Tests and content set the stored count and state as a scene would.
  std::int32_t _currentSuccessCount = 0;
  TaskState _state = TaskState::Inactive;

 private:
  Mission* _owner = nullptr;
};

}  // namespace Plimora
