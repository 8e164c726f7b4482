// HomeDecorateEditUI: the home editor's decorate panel. It lists the user's own home items by
// category tab and page, asking the item store on every change (the newest load wins); picking an
// item creates furniture, or puts a floor, wall or door theme on the selected surface, within each
// item's build limit. Late in every frame it keeps the edit buttons, the theme tabs and the props
// controller in step with the editor. It opens the slot screen to keep the home in a slot and hosts
// the tutorial's floor, mirror and memo guides. Owned by its GameObject under the home's root
// decorate panel; main thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/editing/DecorateEditPanelUI.h"
#include "plimora/editing/FurnitureItem.h"
#include "plimora/editing/TrendItemCategoryCodes.h"
#include "plimora/ui/MiboCancellationTokenSource.h"

namespace Plimora {

class DecoratedHomeSelectUI;
class FurnitureEditor;
class HomeEditPropsController;

class HomeDecorateEditItemData : public DecorateItemData {
 public:
  using DecorateItemData::DecorateItemData;
  std::shared_ptr<Plimora::FurnitureItem> FurnitureItem;
};

class HomeDecorateEditUI : public DecorateEditPanelUI {
 public:
  using Codes = TrendItemCategoryCodes;
  static constexpr std::array<Codes, 10> categoryOrders = {Codes::Chair, Codes::Appliances, Codes::Mirror,
                                                           Codes::Furniture, Codes::Frame, Codes::Plant,
                                                           Codes::Prop, Codes::Floor, Codes::Wall, Codes::Door};
  static constexpr const char* kShopCategoryPath = "DataAssets/ShopCategory/Trend";
  static constexpr float kFloorGuideSeconds = 3;
  // The category tabs scrolled this near their bottom, where the theme tabs are, show the floor guide.
  static constexpr float kFloorGuideScroll = 0.1f;

  // Set in the scene; each may be absent.
  Engine::Ref<Engine::GameObject> _mirrorGuide;
  Engine::Ref<Engine::GameObject> _memoGuide;
  Engine::Ref<Engine::GameObject> _floorGuide;
  Engine::Ref<Engine::Button> _saveMyHomeButton;
  Engine::Ref<Engine::ScrollRect> _typeGroupScrollRect;

  // The tab's category after every category change.
  Engine::Event<Codes> OnChangeFurnitureType;

  HomeDecorateEditUI() = default;
  HomeDecorateEditUI(const HomeDecorateEditUI& other);

  HomeEditPropsController* ControllerUI();
  FurnitureEditor* TargetEditor() const;
  std::optional<Codes> CurrentCategoryType() const;
  bool ShowedFloorGuide() const { return showedFloorGuide; }

  void Init(PlimoraEditorBase* editor) override;
  void Activate() override;
  void Deactivate() override;
  void OnCloseButtonClicked() override;
  void ChangeCategory(Codes code);
  void SetCategoryInteractable(Codes code, bool interactable);
  void UpdateThemeCategoryInteractable();
  // Started and not awaited; only the newest load may change the list.
  void ReloadItems(int pageIndex);
  bool IsCanBuildOfCount(const std::string& blueprintPath) const;
  void OnClickSlotSaveBtn();
  void OnClickThumbnailCaptureConfirm();
  void LateUpdate() override;

  // ---- the tutorial's guides ----
  void ShowMirrorGuide() { SetShown(_mirrorGuide.get(), true); }
  void HideMirrorGuide() { SetShown(_mirrorGuide.get(), false); }
  void ShowMemoCreatGuide() { SetShown(_memoGuide.get(), true); }
  void HideMemoCreatGuide() { SetShown(_memoGuide.get(), false); }
  void SetMirrorGuide(bool show) { show ? ShowMirrorGuide() : HideMirrorGuide(); }
  void SetMemoCreatorGuide(bool show) { show ? ShowMemoCreatGuide() : HideMemoCreatGuide(); }
  bool MirrorGuideShown() const { return _mirrorGuide && _mirrorGuide->activeSelf(); }
  bool MemoCreatorGuideShown() const { return _memoGuide && _memoGuide->activeSelf(); }
  bool FloorGuideShown() const { return _floorGuide && _floorGuide->activeSelf(); }
  void SelectMirrorUIForTutorial() { SelectForTutorial(Codes::Mirror, &FurnitureItem::IsMirror); }
  void SelectMemoUIForTutorial() { SelectForTutorial(Codes::Appliances, &FurnitureItem::IsMemoCreator); }
  void FinishGuide();
  void ShowFloorGuide();
  void HideFloorGuide() { SetShown(_floorGuide.get(), false); }
  void CheckFloorGuide(Engine::Vector2 position);

 protected:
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
  static void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
  }
  static Engine::Task<> LoadPage(Engine::Ref<HomeDecorateEditUI> self, Codes code, int pageIndex,
                                 Engine::CancellationToken token);
  void SelectForTutorial(Codes tab, bool FurnitureItem::*flag);
  Engine::Toggle* CategoryTab(Codes code) const;
  void UpdateButtons();
  void UpdateController();

  Engine::Ref<FurnitureEditor> _targetEditor;
  Engine::Ref<DecoratedHomeSelectUI> _slotSaveUI;
  bool showedFloorGuide = false;
  std::unique_ptr<UI::MiboCancellationTokenSource> _loadCancellation;
  Engine::EventHandle scrollListener_ = 0, saveMyHomeListener_ = 0;
  // Counts floor-guide showings, so an earlier one's timer leaves a later showing alone.
  int floorGuideShowing_ = 0;
};

}  // namespace Plimora
