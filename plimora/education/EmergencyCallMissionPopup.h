// EmergencyCallMissionPopup: the answer sheet of an emergency-call exercise: one input per expected
// answer; confirming with every answer exactly right closes it and opens the completion popup,
// otherwise every input shows the hint and the popup stays. Owned by its GameObject on the popup
// canvas; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "plimora/education/EmergencyCallMissionTypes.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {

class EmergencyCallMissionPopup : public UI::PlimoraUIConfirmPopup {
 public:
  static constexpr const char* CompletePopupName = "EmergencyCallMissionComplete";

  // Set on the template.
  std::vector<Engine::Ref<UI::PlimoraTextInputUI_Rich>> answerInputs;
  EmergencyCallMissionTypes missionType = EmergencyCallMissionTypes::NationalCode;
  std::string incorrectText;

  EmergencyCallMissionPopup() = default;
  EmergencyCallMissionPopup(const EmergencyCallMissionPopup& other) = default;

  void Init(std::vector<std::string> expected) { answers = std::move(expected); }
  const std::vector<std::string>& Answers() const { return answers; }
  // Raises no confirm event and closes only on a right sheet.
  void OnClickedConfirm() override;

 private:
  std::vector<std::string> answers;
};

}  // namespace Plimora
