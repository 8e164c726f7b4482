/*
 * Ties the panel's visibility to the camera's edit mode, the joystick and the root panel's props
 * controller. Init with an editor has to come before Activate, because it leads to the lookup of
 * the camera controller that Activate and Deactivate use; without one they skip the camera. The
 * base class calls the virtual ActivateButtons and DeactivateButtons, which is how the joystick
 * follows the buttons.
 */
#include "plimora/editing/DecorateEditPanelUI.h"

#include "plimora/avatar/CameraController.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/EditPropsController.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

// The flag is set before the search, so a miss is remembered too: a panel first asked while it has
// no parent keeps getting null.
PlimoraDecorateEditUI* DecorateEditPanelUI::ParentUI() {
  if (!_parentLookedUp) {
    _parentLookedUp = true;
    if (Engine::Transform* parent = transform()->parent())
      _parentUI = parent->gameObject()->GetComponentInParent<PlimoraDecorateEditUI>(true);
  }
  return _parentUI.get();
}

DecorateItemCellUI* DecorateEditPanelUI::UIItemBlueprintComponent() {
  return ResourceManager::Load<DecorateItemCellUI>(kCellPath, ".blueprint");
}

void DecorateEditPanelUI::Init() {
  if (Client* client = Client::GetInstance()) _cameraController = client->CameraController();
  DecoratePanelUIBase::Init();
}

void DecorateEditPanelUI::Init(PlimoraEditorBase* editor) {
  if (PlimoraDecorateEditUI* root = ParentUI())
    if (EditPropsController* controls = root->PropsControllerUI()) {
      controls->Init(editor);
      controls->Deactivate();
    }
  DeactivateButtons();
  // The virtual Init without arguments, so a derived panel's override runs here, after the
  // controls are bound and hidden.
  Init();
}

void DecorateEditPanelUI::Activate() {
  DecoratePanelUIBase::Activate();
  if (CameraController* rig = _cameraController.get()) rig->StartEditingMode(this);
}

void DecorateEditPanelUI::Deactivate() {
  DecoratePanelUIBase::Deactivate();
  if (CameraController* rig = _cameraController.get()) rig->FinishEditingMode();
  // Uses only a root that ParentUI has already looked up; closing the panel never starts the
  // search.
  if (!_parentLookedUp) return;
  if (PlimoraDecorateEditUI* root = _parentUI.get()) {
    if (EditPropsController* controls = root->PropsControllerUI()) controls->Deactivate();
    root->DeactiveDecorateUI();
  }
}

void DecorateEditPanelUI::ActivateButtons() {
  DecoratePanelUIBase::ActivateButtons();
  ShowJoystick(true);
}

void DecorateEditPanelUI::DeactivateButtons() {
  DecoratePanelUIBase::DeactivateButtons();
  ShowJoystick(false);
}

void DecorateEditPanelUI::ShowJoystick(bool shown) {
  if (JoystickController* joystick = _cameraMover.JoystickController()) joystick->gameObject()->SetActive(shown);
}

void DecorateEditPanelUI::ShowCantBuildPopup(const std::string& name) {
  // The replace call throws std::out_of_range when "{0}" is not found, so the text must keep its
  // placeholder. Only the first one is filled.
  std::string text = kCantBuildText;
  text.replace(text.find("{0}"), 3, name);
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(std::move(text)))->Show();
}

void DecorateEditPanelUI::BindPage(int pageIndex, int totalItemCount, std::vector<ModelPtr> models) {
  _pageControllerData.SetMaxItemCount(totalItemCount);
  _pageControllerData.SetCurrentPage(pageIndex);
  RefreshItems(models);
}

}  // namespace Plimora
