// TaskBasicAction: how a reported count changes a mission task's count: SimpleCountAction adds it,
// SimpleSetAction replaces the count with it. The task clamps the result to its goal. Data assets
// held by std::shared_ptr; main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/assets/DataAsset.h"

namespace Plimora {

class MiboTask;

class TaskBasicAction : public Engine::DataAsset {
 public:
  virtual std::int32_t Run(const MiboTask& task, std::int32_t currentSuccessCount, std::int32_t successCount) const = 0;
};

class SimpleCountAction : public TaskBasicAction {
 public:
  // Saturates rather than wrapping, so a huge report still reaches the goal.
  std::int32_t Run(const MiboTask&, std::int32_t currentSuccessCount, std::int32_t successCount) const override {
    const std::int64_t sum = std::int64_t{currentSuccessCount} + successCount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  }
};

class SimpleSetAction : public TaskBasicAction {
 public:
  std::int32_t Run(const MiboTask&, std::int32_t, std::int32_t successCount) const override { return successCount; }
};

}  // namespace Plimora
