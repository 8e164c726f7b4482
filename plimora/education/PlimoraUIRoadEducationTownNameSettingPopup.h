// PlimoraUIRoadEducationTownNameSettingPopup: the confirm-cancel popup "RoadEducationTownRenamePopup"
// in which a teacher names an education town; the name field is its input. Owned by its GameObject
// on the popup canvas; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/InputFieldBase.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora {

class PlimoraUIRoadEducationTownNameSettingPopup : public UI::PlimoraUIConfirmCancelPopup {
 public:
  static constexpr const char* kPopupName = "RoadEducationTownRenamePopup";

  // Set on the template.
  Engine::Ref<UI::PlimoraTextInputUI_Rich> _townNameInputField;

  PlimoraUIRoadEducationTownNameSettingPopup() = default;
  PlimoraUIRoadEducationTownNameSettingPopup(const PlimoraUIRoadEducationTownNameSettingPopup& other) = default;

  std::string InputedTownName() const {
    const Engine::InputFieldBase* field = _townNameInputField ? _townNameInputField->InputField() : nullptr;
    return field ? field->text() : std::string();
  }
  void SetInputedTownName(const std::string& name) {
    if (_townNameInputField) _townNameInputField->SetText(name);
  }
};

}  // namespace Plimora
