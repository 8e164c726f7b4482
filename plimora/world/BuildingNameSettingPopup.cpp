/*
 * Fills the naming popup from a building's data, keeps its confirm button in step with the name
 * field, and registers the blueprint that builds it. The builder sets the references to title,
 * field and suffix, and the other methods test each one before use. Listening to the field lasts
 * from OnEnable to OnDisable.
 */
#include "plimora/world/BuildingNameSettingPopup.h"

#include "engine/core/GameObject.h"
#include "plimora/core/TextFormat.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownSignUIBuild.h"

namespace Plimora {

void BuildingNameSettingPopup::Init(const BuildingNameSettingData& buildingNameSetting, const std::string& titleName,
                                    const std::string& placeHolderText, int limitLength) {
  if (_nameInputField) {
    _nameInputField->SetCharacterLimit(limitLength);
    _nameInputField->SetText(buildingNameSetting.buildingName);
    // An empty placeholder leaves the hint the template was built with.
    if (!placeHolderText.empty())
      if (auto* hint = dynamic_cast<Engine::Text*>(_nameInputField->placeholder())) hint->SetText(placeHolderText);
  }
  if (_subNameText) {
    _subNameText->SetText(buildingNameSetting.subName);
    _subNameText->gameObject()->SetActive(!buildingNameSetting.subName.empty());
  }
  if (_titleText) _titleText->SetText(TextFormat::Format(kTitleFormat, {titleName}));
  // With "건물", a limit of 10 gives "건물 이름을 설정해보세요 (10자 이하)"; 0 or less means no limit, and the
  // text then names no number.
  SetContent(limitLength < 1 ? TextFormat::Format(kContentFormat, {titleName})
                             : TextFormat::Format(kLimitedContentFormat, {titleName, std::to_string(limitLength)}));
}

void BuildingNameSettingPopup::OnValueChanged(const std::string& nameString) {
  if (confirmButton) confirmButton->SetInteractable(!nameString.empty());
}

void BuildingNameSettingPopup::OnEnable() {
  UI::PlimoraUIConfirmCancelPopup::OnEnable();
  if (!_nameInputField) return;
  // The callback holds a Ref and tests it, so a change that arrives after the popup is gone does
  // nothing. The handle is kept because OnDisable needs it to remove this very listener.
  _valueHandle = _nameInputField->onValueChanged.AddListener(
      [self = Engine::Ref<BuildingNameSettingPopup>(this)](const std::string& text) {
        if (self) self->OnValueChanged(text);
      });
  // The listener hears only later changes, so the button is set once here for the text already in
  // the field.
  OnValueChanged(_nameInputField->text());
}

void BuildingNameSettingPopup::OnDisable() {
  UI::PlimoraUIConfirmCancelPopup::OnDisable();
  if (_nameInputField) _nameInputField->onValueChanged.RemoveListener(_valueHandle);
  _valueHandle = 0;
}

void BuildingNameSettingPopup::RegisterTemplate() {
  UI::UIBlueprints::AddLocalPopup(kBlueprintPath, [](Engine::GameObject& root) {
    UI::UIBlueprints::BuildAutoSizeConfirmCancelPopup(root, [](Engine::GameObject& frame) {
      auto* popup = frame.AddComponent<BuildingNameSettingPopup>();
      Engine::Transform* box = frame.transform()->Find("Box");
      popup->_titleText = TownSignUIBuild::PlainLabel("TitleText", box, {}, {740, 80});
      // The title goes first and the name row third, whatever order the children were added in.
      popup->_titleText->transform()->SetSiblingIndex(0);
      Engine::RectTransform* row = UI::UIBuild::Child("NameRow", box, {740, 90});
      row->SetSiblingIndex(2);
      // Measured from the row's centre, the field spans -370 to 150 and the suffix 170 to 370,
      // which fills the 740 wide row with a gap of 20.
      popup->_nameInputField = TownSignUIBuild::Field("NameInputField", row, "", {-110, 0}, {520, 90});
      popup->_subNameText = TownSignUIBuild::PlainLabel("SubNameText", row, {270, 0}, {200, 90});
      return popup;
    });
  });
}

}  // namespace Plimora
