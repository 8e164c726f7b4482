// TownDecorateEditUI: the town editor's decorate panel. It lists the user's own town items by
// category tab and page, asking the item store on every change (the newest load wins); picking an
// item creates a prop within its build limit, and in the road tab puts a piece of the picked kind in
// place of the selected road piece. It shows a hint toast per tab, turns the camera and the road-edit
// controller to road mode for the road tab, keeps the edit buttons and the props controller in step
// with the editor late in every frame, and carries the town's open toggle, which asks before it opens
// the town. The company-building tab is shown only to members of an organisation, the class-mission
// tab only in an education town. Owned by its GameObject under the town's root decorate panel; main
// thread only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/editing/DecorateEditPanelUI.h"
#include "plimora/editing/MiboTownPropData.h"
#include "plimora/editing/TownItemCategoryCodes.h"
#include "plimora/lobby/GuideUI.h"
#include "plimora/ui/MiboCancellationTokenSource.h"
#include "plimora/ui/TopToastMessageUI.h"

namespace Plimora {

class MiboTownEditor;
class RoadEditController;

class TownDecorateEditItemData : public DecorateItemData {
 public:
  using DecorateItemData::DecorateItemData;
  MiboTownPropData PropData;
};

class TownDecorateEditUI : public DecorateEditPanelUI {
 public:
  using Codes = TownItemCategoryCodes;
  static constexpr std::array<Codes, 7> categoryOrders = {Codes::Ground, Codes::NQBuilding, Codes::Building,
                                                          Codes::Prop,   Codes::Road,       Codes::Sign,
                                                          Codes::ClassMission};
  static constexpr const char* kShopCategoryPath = "DataAssets/ShopCategory/Town";
  static constexpr const char* kTopToastPath = "Blueprints/UI/TopToastMessageUI";
  static constexpr const char* kMenuCode = "2225";
  static constexpr const char* kOpenTownText = "웬들 타운을 공개하면 친구 사용자가\n언제든지 내 타운에 방문할 수 있습니다";
  static constexpr const char* kOpenTownQuestion = "공개로 변경하시겠습니까?";

  // Set on the template; the guides may be absent.
  Engine::Ref<Engine::Toggle> townOpenToggle;
  Engine::Ref<Engine::GameObject> townOpenGuideUI;
  Engine::Ref<GuideUI> _familyGroundGuideUI;

  TownDecorateEditUI() = default;
  TownDecorateEditUI(const TownDecorateEditUI& other)
      : DecorateEditPanelUI(other),
        townOpenToggle(other.townOpenToggle),
        townOpenGuideUI(other.townOpenGuideUI),
        _familyGroundGuideUI(other._familyGroundGuideUI) {}

  MiboTownEditor* TargetEditor() const;
  RoadEditController* roadEditController();
  // The tab's category, or none while no tab is on.
  std::optional<Codes> CurrentCategoryType() const;
  // The hint of a tab, empty where the toast closes.
  static std::string CategoryToast(Codes code);

  void Init(PlimoraEditorBase* editor) override;
  void Deactivate() override;
  void OnCloseButtonClicked() override;
  // Sets the toggle without telling its listeners (nothing is sent back to the backend).
  void InitOpenMiboTownUI(bool isOpened);
  void OnOpenTownToggleValueChanged(bool isOn);
  // Started and not awaited; a refused request puts the toggle back.
  void SetTownOpen(bool open);
  void ShowTopToastUI(const std::string& text);
  void HideTopToastUI();
  UI::TopToastMessageUI* TopToastUI() const { return _topToastUI.get(); }
  void SetRoadEditMode(Codes code);
  // Started and not awaited; only the newest load may change the list.
  void ReloadItems(int pageIndex);
  bool IsCanBuildOfCount(const std::string& blueprintPath) const;
  void SetCurrentButtonOn(std::int32_t buttonIndex);
  // The guide that invites a family member to place the family's ground.
  void ShowFamilyGroundGuideUI();
  void HandleNQBuildingButton();
  void HandleClassMissionButton();
  void LateUpdate() override;

 protected:
  void OnEnable() override;
  void Init() override;
  void BindEvent() override;
  void UnbindEvent() override;
  void OnToggleItemValueChanged(DecorateItemCellUI* cell, bool isOn) override;
  void OnChangedCategory(int index) override;
  void OnPageChanged(int pageIndex) override;
  void OnUndo() override;
  void OnUndoAll() override;
  void OnSave() override;

 private:
  static Engine::Task<> LoadPage(Engine::Ref<TownDecorateEditUI> self, Codes code, int pageIndex,
                                 Engine::CancellationToken token);
  static Engine::Task<> RequestTownOpen(Engine::Ref<TownDecorateEditUI> self, bool open);
  void ShowTab(Codes code, bool shown);
  void SetOpenState(bool open);
  void UpdateButtons();
  void EndRoadEditCameraView();

  Engine::Ref<MiboTownEditor> _targetEditor;
  Engine::Ref<UI::TopToastMessageUI> _topToastUI;
  std::unique_ptr<UI::MiboCancellationTokenSource> _loadCancellation;
  Engine::EventHandle openToggleListener_ = 0;
};

}  // namespace Plimora
