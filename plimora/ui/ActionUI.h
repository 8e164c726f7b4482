// ActionUI: the overlay's strip of named action buttons ("Sit", "Talk", "Play"...), a dynamic
// sub-panel of ScreenUIManager. A name's button is made from the action-button data on the first
// request and takes its place in the row then; interactions show, hide and remove it by name. An
// action given with a request runs once per click however often the button is shown; hiding with
// that action takes it off again. Owned by its GameObject; the buttons are its children. Main thread.
//
//   UIAction sitDown = [this] { InteractToBench(); };   // keep it: the same action hides again
//   strip->ActiveButton("Sit", sitDown);
//   strip->DeactiveButton("Sit", sitDown);
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/ActionUIButton.h"
#include "plimora/ui/ActionUIButtonsData.h"
#include "plimora/ui/ButtonRowPadding.h"
#include "plimora/ui/ScreenUIPanelBase.h"
#include "plimora/ui/UIAction.h"

namespace Plimora::UI {

class ActionUI : public ScreenUIPanelBase {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/UI/ScreenUI/ActionUI";
  static constexpr const char* kButtonBlueprintPath = "Blueprints/UI/ScreenUI/ActionUIButton";
  static constexpr int kRightPadding = ButtonRowPadding::kRight;
  static constexpr int kRightPaddingLayout3 = ButtonRowPadding::kRightLayout3;

  ActionUI() = default;
  // A copy starts with no buttons and loads its data when it wakes.
  ActionUI(const ActionUI& other) : ScreenUIPanelBase(other) {}

  // The button made for the name, or null; never makes one.
  ActionUIButton* Item(std::string_view buttonName) const;
  // The named button's clickable button, made (and so shown) when needed; null, logged, for a name
  // the data does not list.
  Engine::Button* GetOrAddActionButton(const std::string& buttonName, const UIAction& listener = {});
  void ActiveButton(const std::string& buttonName, const UIAction& listener = {});
  void DeactiveButton(const std::string& buttonName, const UIAction& listener = {});
  void InteractableButton(const std::string& buttonName, bool interactable);
  void RemoveButton(const std::string& buttonName);
  // Every button whose name the data lists.
  void RemoveAllButtons();

  void RefreshButtonPosition() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  ActionUIButton* GetOrAdd(const std::string& buttonName);
  ActionUIButton* CreateButton(const std::string& buttonName);
  void _ActiveButton(const std::string& buttonName, bool active, const UIAction& listener);

  std::map<std::string, Engine::Ref<ActionUIButton>, std::less<>> buttons;
  std::shared_ptr<ActionUIButtonsData> actionButtonDatas;
  Engine::Ref<ActionUIButton> actionButtonBlueprint;
};

}  // namespace Plimora::UI
