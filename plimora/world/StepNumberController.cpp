/*
 * Turns the campaign total into lit digit pieces. Awake subscribes to the data manager before
 * Start requests a fetch, so the board hears its own first answer. Each answer passes through
 * UpdateStepDonationData and SetStep to ShowDigit, and OnDestroy ends the subscription.
 */
#include "plimora/world/StepNumberController.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "plimora/world/StepDonationDataManager.h"

namespace Plimora {

std::string StepNumberController::DigitsFor(double totalSteps, std::size_t slots) {
  if (slots == 0) return {};
  // Rounds half to even, as the default rounding mode does.
  const double rounded = std::nearbyint(totalSteps);
  const std::string largest(slots, '9');
  // The negated test also catches NaN, for which any comparison is false; it shows zeros just as
  // -3 does.
  if (!(rounded > 0)) return std::string(slots, '0');
  // Tested before the cast, because converting a double beyond the int64 range is undefined. The
  // limit becomes 2^63 as a double, itself out of range, hence >= and not >.
  if (rounded >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) return largest;
  const std::string text = std::to_string(static_cast<std::int64_t>(rounded));
  if (text.size() > slots) return largest;
  return std::string(slots - text.size(), '0') + text;
}

void StepNumberController::SetStep(const std::optional<Network::TotalSteps>& step) {
  if (!step) return;
  // DigitsFor returns exactly one character per slot, so digits[i] stays in range below.
  const std::string digits = DigitsFor(step->totalSteps, numberList.size());
  for (std::size_t i = 0; i < numberList.size(); ++i)
    if (Engine::GameObject* slot = numberList[i].get()) ShowDigit(*slot, digits[i] - '0');
}

void StepNumberController::ShowDigit(Engine::GameObject& slot, int digit) {
  slot.SetActive(false);
  Engine::Transform* root = slot.transform();
  for (int c = 0; c < root->childCount(); ++c) root->GetChild(c)->gameObject()->SetActive(false);
  slot.SetActive(true);
  for (int c : {2 * digit, 2 * digit + 1})
    if (c < root->childCount()) root->GetChild(c)->gameObject()->SetActive(true);
}

void StepNumberController::UpdateStepDonationData() { SetStep(StepDonationDataManager::Instance().StepData); }

void StepNumberController::Awake() {
  listener_ = StepDonationDataManager::Instance().UpdateData.Add([self = Engine::Ref<StepNumberController>(this)] {
    if (self) self->UpdateStepDonationData();
  });
}

void StepNumberController::Start() { StepDonationDataManager::Instance().Getstep().Forget(); }

void StepNumberController::OnDestroy() {
  if (listener_) StepDonationDataManager::Instance().UpdateData.Remove(listener_);
  listener_ = 0;
}

}  // namespace Plimora
