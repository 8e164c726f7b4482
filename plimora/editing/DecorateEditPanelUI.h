// DecorateEditPanelUI: the decorate panel bound to an editor: while it is shown the edit joystick
// moves the camera, and the root panel's props controller serves the editor's selection. The home
// and town panels derive from it; each loads its own shop category and items. Owned by its
// GameObject under the root decorate panel; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plimora/avatar/ICameraMoverWithEditMode.h"
#include "plimora/editing/CameraMoverWithEditMode.h"
#include "plimora/editing/DecorateItemCellUI.h"
#include "plimora/editing/DecoratePanelUIBase.h"
#include "plimora/games/ShopCategoryData.h"

namespace Plimora {

class CameraController;
class PlimoraDecorateEditUI;
class PlimoraEditorBase;

class DecorateEditPanelUI : public DecoratePanelUIBase<DecorateItemCellUI, DecorateItemData>,
                            public ICameraMoverWithEditMode {
 public:
  static constexpr const char* kCellPath = "_Local/Blueprints/UI/DecorateItemCellUI";
  static constexpr const char* kCantBuildText = "이미 만들어진\n{0}이(가) 있습니다";

  // Set in the scene.
  CameraMoverWithEditMode _cameraMover;

  DecorateEditPanelUI() = default;
  DecorateEditPanelUI(const DecorateEditPanelUI& other)
      : DecoratePanelUIBase(other), _cameraMover(other._cameraMover) {}

  // The root above this panel, inactive parents included; looked up once.
  PlimoraDecorateEditUI* ParentUI();
  const CameraMoverWithEditMode& CameraMover() const { return _cameraMover; }
  const std::shared_ptr<ShopCategoryData>& ShopCategory() const { return shopCategory; }

  // Binds the props controller to the editor and hides it and the edit buttons; once per editor.
  virtual void Init(PlimoraEditorBase* editor);
  void Activate() override;
  void Deactivate() override;
  void ActivateButtons() override;
  void DeactivateButtons() override;
  void ShowCantBuildPopup(const std::string& name);

  JoystickController* MoverJoystick() const override { return _cameraMover.MoverJoystick(); }
  float MoverSpeed() const override { return _cameraMover.MoverSpeed(); }

 protected:
  DecorateItemCellUI* UIItemBlueprintComponent() override;
  void Init() override;
  // A loaded page of items shown, with the pager set to it.
  void BindPage(int pageIndex, int totalItemCount, std::vector<ModelPtr> models);

  std::shared_ptr<ShopCategoryData> shopCategory;

 private:
  void ShowJoystick(bool shown);

  Engine::Ref<CameraController> _cameraController;
  Engine::Ref<PlimoraDecorateEditUI> _parentUI;
  bool _parentLookedUp = false;
};

}  // namespace Plimora
