// StepNumberController: the digit board of the step-donation floor, one slot per decimal position
// (most significant first), each slot drawing digit d with its children 2d and 2d+1. It follows every
// fetch of the totals and fetches once itself on its first frame. Owned by its GameObject; main
// thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MissionRecords.h"

namespace Plimora {

class StepNumberController : public Engine::Behaviour {
 public:
  // Set on the object.
  std::vector<Engine::Ref<Engine::GameObject>> numberList;

  StepNumberController() = default;
  StepNumberController(const StepNumberController& other) : Engine::Behaviour(other), numberList(other.numberList) {}

  // None keeps what the board shows.
  void SetStep(const std::optional<Network::TotalSteps>& step);
  void UpdateStepDonationData();
  // The digits the board shows for a total: rounded half to even, zero-padded to the slots, and
  // the largest number the slots hold when the total has more digits (a negative or unreadable total
  // shows zero).
  static std::string DigitsFor(double totalSteps, std::size_t slots);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowDigit(Engine::GameObject& slot, int digit);

  Engine::EventHandle listener_ = 0;
};

}  // namespace Plimora
