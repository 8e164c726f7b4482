// EmergencyCallMissionInteraction: an emergency-call exercise placed in a town: its action button
// opens the exercise's answer sheet with the expected answers. Works in every play mode and talks to
// no backend. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "plimora/education/EmergencyCallMissionTypes.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class EmergencyCallMissionInteraction : public TownActionUICanvasButtonInteraction {
 public:
  static constexpr const char* PopupName = "EmergencyCallMission";

  // Set on the placed exercise.
  EmergencyCallMissionTypes missionType = EmergencyCallMissionTypes::NationalCode;
  std::vector<std::string> answers;

  EmergencyCallMissionInteraction() = default;
  EmergencyCallMissionInteraction(const EmergencyCallMissionInteraction& other) = default;

  std::string actionButtonName() const override { return "Mission"; }
  void OnButtonClicked() override;
};

}  // namespace Plimora
