/*
 * Fetches the campaign totals through the network manager and stores the reply before raising
 * UpdateData, so a listener that reads StepData sees the new result.
 */
#include "plimora/world/StepDonationDataManager.h"

#include "plimora/backend/MiboNetworkManager.h"

namespace Plimora {

StepDonationDataManager& StepDonationDataManager::Instance() {
  static StepDonationDataManager manager;
  return manager;
}

Engine::Task<std::optional<Network::TotalSteps>> StepDonationDataManager::Getstep() {
  std::optional<Network::TotalSteps> steps = co_await Network::MiboNetworkManager::Instance().GetTotalSteps();
  StepData = steps;
  UpdateData.Invoke();
  co_return steps;
}

}  // namespace Plimora
