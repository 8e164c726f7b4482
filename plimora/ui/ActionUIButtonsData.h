// ActionUIButtonsData: the data asset of the action buttons: every button name interactions may ask
// for, with its icon and, optionally, a button template of its own. Loaded once per process through
// the resource manager (again when the cached copy is gone); the town button groups take icons by
// name from here too. Held by std::shared_ptr; main thread only.
//
//   std::shared_ptr<Engine::Sprite> icon = ActionUIButtonsData::GetButtonIcon("Sit");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Plimora::UI {

class ActionUIButton;

struct ActionUIButtonInfo {
  std::string name;
  std::shared_ptr<Engine::Sprite> icon;               // none: the skin's icon of the name
  Engine::Ref<ActionUIButton> actionButtonBlueprint;  // none takes the strip's default template
};

class ActionUIButtonsData : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "DataAssets/System/ActionButtonsInScreenUI";
  static constexpr const char* kExtension = ".asset";

  std::vector<ActionUIButtonInfo> buttons;  // names are unique

  // Null, logged by the resource manager, when the asset does not load.
  static std::shared_ptr<ActionUIButtonsData> Instance();
  // Null for a name without an entry; logs nothing.
  static const ActionUIButtonInfo* GetButtonInfo(std::string_view buttonName);
  static std::shared_ptr<Engine::Sprite> GetButtonIcon(std::string_view buttonName);

  const ActionUIButtonInfo* Find(std::string_view buttonName) const;
};

}  // namespace Plimora::UI
