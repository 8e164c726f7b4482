/*
 * Lets the user name a placed building, shows the name on the model and keeps it as JSON in the
 * custom name of the building's EditableObject. Init finds that object, so it must run before
 * Start, which reads a stored name back. A click opens the popup, and its confirmation goes to
 * OnConfirmName, which updates the model, the stored text and the saved town.
 */
#include "plimora/world/BuildingNameSettingInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "plimora/core/JsonUtilities.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/BuildingNameSettingPopup.h"
#include "plimora/world/RoadSignInteraction.h"

namespace Plimora {

namespace {

// What goes on the wire: the joined name after the two parts.
struct BuildingNameWire {
  std::string buildingName;
  std::string subName;
  std::string FullBuildingName;
};
PLIMORA_JSON_RECORD(BuildingNameWire, buildingName, subName, FullBuildingName)

bool canInput() { return RoadSignInteraction::canInput(); }

}  // namespace

// With "Rose" and " Hall" the wire record holds both parts and "Rose Hall", under kJsonKey. If
// writing fails the result is empty, which Start treats as no name.
std::string BuildingNameSettingInteraction::ToCustomName(const BuildingNameSettingData& data) {
  const BuildingNameWire wire{data.buildingName, data.subName, data.FullBuildingName()};
  Engine::Result<std::string> json = JsonUtilities::ToJsonWithAddObjectValue(kJsonKey, wire, "");
  return json ? *json : std::string();
}

void BuildingNameSettingInteraction::Init() {
  TownActionUICanvasButtonInteraction::Init();
  _editableObject = transform()->root()->gameObject()->GetComponentInChildren<EditableObject>(true);
}

void BuildingNameSettingInteraction::Start() {
  if (!_editableObject || _editableObject->CustomName().empty()) return;
  // Parsed into a local first, so a text that can't be read leaves _buildingNameSetting unset and
  // the model's own text in place.
  BuildingNameSettingData read;
  if (JsonUtilities::FromJsonWithAddedObjectValue(_editableObject->CustomName(), kJsonKey, read))
    _buildingNameSetting = read;
  if (!_buildingNameSetting || _buildingNameSetting->buildingName.empty()) return;
  // The suffix is the building's own, whatever an older text held.
  _buildingNameSetting->subName = _subName;
  ShowName();
}

void BuildingNameSettingInteraction::OnStartInteraction() {
  if (canInput()) TownActionUICanvasButtonInteraction::OnStartInteraction();
}

void BuildingNameSettingInteraction::OnFinshInteraction() {
  if (canInput()) TownActionUICanvasButtonInteraction::OnFinshInteraction();
}

void BuildingNameSettingInteraction::ShowName() {
  if (_nameOfBuildingModel && _buildingNameSetting)
    _nameOfBuildingModel->SetText(_buildingNameSetting->FullBuildingName());
}

void BuildingNameSettingInteraction::OnButtonClicked() {
  if (!canInput()) return;
  // A building without a name starts from an empty one with its own suffix; OnConfirmName ignores
  // a confirmation when no record exists.
  if (!_buildingNameSetting) _buildingNameSetting = BuildingNameSettingData{"", _subName};
  auto* popup = dynamic_cast<BuildingNameSettingPopup*>(
      UI::PlimoraUIManager::Instance().RequestGetPopup(BuildingNameSettingPopup::kPopupName));
  if (!popup) return;
  popup->Init(*_buildingNameSetting, titleName, placeHolderText, _limitLength);
  // Only the part without the suffix is passed on, since ShowName adds it: a full "Rose Hall"
  // would become "Rose Hall Hall". The Refs make a late confirmation do nothing once the building
  // or popup is gone.
  popup->OnConfirm.AddListener(
      [self = Engine::Ref<BuildingNameSettingInteraction>(this), popup = Engine::Ref<BuildingNameSettingPopup>(popup)] {
        if (self && popup) self->OnConfirmName(popup->BuildingNameWithoutSubName());
      });
  popup->Show();
}

void BuildingNameSettingInteraction::OnConfirmName(const std::string& buildingName) {
  if (!_buildingNameSetting) return;
  _buildingNameSetting->buildingName = buildingName;
  ShowName();
  // The new text is set before the save starts, so the save can include it. Without an editor the
  // name stays on the object and no save is started here.
  if (_editableObject) _editableObject->SetCustomName(ToCustomName(*_buildingNameSetting));
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->SaveAndUploadAsync().Forget();
}

}  // namespace Plimora
