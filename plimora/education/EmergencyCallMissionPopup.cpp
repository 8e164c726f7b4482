/*
 * Confirming gathers the input texts in order and compares them with the expected answers as whole
 * lists, so count, order and every character must match.
 */
#include "plimora/education/EmergencyCallMissionPopup.h"

#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void EmergencyCallMissionPopup::OnClickedConfirm() {
  std::vector<std::string> given;
  for (const auto& input : answerInputs)
    given.push_back(input && input->InputField() ? input->InputField()->text() : std::string());
  if (given != answers) {
    for (const auto& input : answerInputs)
      if (input) input->SetInfoText(incorrectText);
    return;
  }
  // Copied first, so the completion popup's name does not depend on this popup after ClosePopup.
  const EmergencyCallMissionTypes type = missionType;
  ClosePopup();
  if (UI::PlimoraUIPopupBase* done =
          UI::PlimoraUIManager::Instance().RequestGetPopup(EmergencyCallMissionPopupName(CompletePopupName, type)))
    done->Show();
}

}  // namespace Plimora
