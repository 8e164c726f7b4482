// StepDonationDataManager: the step-donation campaign's running totals as last fetched from the
// backend, and the listeners told after every fetch (a failed one included). Created on first use
// and kept for the run; main thread only.
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "plimora/backend/MissionRecords.h"

namespace Plimora {

class StepDonationDataManager {
 public:
  static StepDonationDataManager& Instance();

  // The last totals fetched; none before the first answer or after a failed fetch.
  std::optional<Network::TotalSteps> StepData;
  Engine::Event<> UpdateData;

  // Fetches the totals, keeps them, tells the listeners and returns them.
  Engine::Task<std::optional<Network::TotalSteps>> Getstep();
};

}  // namespace Plimora
