// BuildingNameSettingInteraction: a placed building the owner can name. Alone in the town the owner
// gets "Text" and names it; the name and the building's fixed suffix go into the prop's custom name
// as {"BuildingName":{…}} and up with the town, and the model shows them joined. Visitors get no
// button. Owned by its GameObject under the placed prop; main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/world/BuildingNameSettingData.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

class BuildingNameSettingInteraction : public TownActionUICanvasButtonInteraction {
 public:
  static constexpr const char* kButtonName = "Text";
  static constexpr const char* kJsonKey = "BuildingName";

  // Set on the object.
  std::string titleName = "건물";
  std::string placeHolderText;
  // Characters; below 1 there is no limit.
  int _limitLength = 0;
  std::string _subName;
  Engine::Ref<Engine::TextMesh> _nameOfBuildingModel;
  // Read when the object starts, made on the first edit.
  std::optional<BuildingNameSettingData> _buildingNameSetting;
  Engine::Ref<EditableObject> _editableObject;

  BuildingNameSettingInteraction() = default;
  BuildingNameSettingInteraction(const BuildingNameSettingInteraction& other) = default;

  std::string actionButtonName() const override { return kButtonName; }

  void Init() override;
  void Start() override;
  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void OnButtonClicked() override;

  // The stored text for a name: a new object with the one key, the joined name written as well.
  static std::string ToCustomName(const BuildingNameSettingData& data);

 private:
  void ShowName();
  void OnConfirmName(const std::string& buildingName);
};

}  // namespace Plimora
