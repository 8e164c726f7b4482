// BuildingNameSettingPopup: the popup in which the owner names a placed building: the name field
// (limited to the building's length), the building's fixed suffix after it and texts naming the kind
// of place. Its confirm is pressable only with a name. Owned by its GameObject on the popup canvas;
// main thread only.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"
#include "plimora/world/BuildingNameSettingData.h"

namespace Plimora {

class BuildingNameSettingPopup : public UI::PlimoraUIConfirmCancelPopup {
 public:
  static constexpr const char* kPopupName = "BuildingNameSettingPopup";
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/Popup/BuildingNameSettingPopup";
  static constexpr const char* kTitleFormat = "{0} 이름 설정";
  static constexpr const char* kContentFormat = "{0} 이름을 설정해보세요";
  static constexpr const char* kLimitedContentFormat = "{0} 이름을 설정해보세요 ({1}자 이하)";

  // Set on the template.
  Engine::Ref<Engine::Text> _titleText;
  Engine::Ref<Engine::InputField> _nameInputField;
  Engine::Ref<Engine::Text> _subNameText;

  BuildingNameSettingPopup() = default;
  BuildingNameSettingPopup(const BuildingNameSettingPopup& other)
      : UI::PlimoraUIConfirmCancelPopup(other),
        _titleText(other._titleText),
        _nameInputField(other._nameInputField),
        _subNameText(other._subNameText) {}

  std::string BuildingNameWithoutSubName() const { return _nameInputField ? _nameInputField->text() : std::string(); }
  std::string BuildingName() const {
    return BuildingNameWithoutSubName() + (_subNameText ? _subNameText->text() : std::string());
  }

  void Init(const BuildingNameSettingData& buildingNameSetting, const std::string& titleName,
            const std::string& placeHolderText, int limitLength);
  void OnValueChanged(const std::string& nameString);

  void OnEnable() override;
  void OnDisable() override;

  static void RegisterTemplate();

 private:
  Engine::EventHandle _valueHandle = 0;
};

}  // namespace Plimora
