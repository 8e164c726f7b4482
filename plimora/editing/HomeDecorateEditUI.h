// HomeDecorateEditUI: the home decorate panel as the home editor drives it: activated with its
// first category when a session starts, its close action ending the session, its category change
// event, its tutorial guides and its edit controls. The lists, pages and catalogue cells come with
// the decorate panels' own work. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/editing/TrendItemCategoryCodes.h"

namespace Plimora {

class FurnitureEditor;

class HomeDecorateEditUI : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Ref<HomeEditPropsController> _propsController;

  // The furniture category now shown, as its code.
  Engine::Event<std::int32_t> OnChangeFurnitureCategory;

  HomeDecorateEditUI() = default;
  HomeDecorateEditUI(const HomeDecorateEditUI& other) = default;

  void Init(FurnitureEditor* editor) { _editor = editor; }
  FurnitureEditor* Editor() const { return _editor.get(); }
  HomeEditPropsController* PropsController() const { return _propsController.get(); }

  // The first category is index 0, furniture of the Chair kind.
  void SetCategoty(std::int32_t index);
  std::int32_t SelectedCategoryIndex() const { return _selectedCategoryIndex; }
  // The category code of the shown page; None when none is shown.
  TrendItemCategoryCodes CurrentCategory() const { return _currentCategory; }
  void ShowCategory(TrendItemCategoryCodes code);
  // The close button: ends the editor's session, which deactivates the panel.
  void OnCloseButtonClicked();

  // ---- tutorial guides ----
  void SetMirrorGuide(bool show) { _mirrorGuideShown = show; }
  void SetMemoCreatorGuide(bool show) { _memoGuideShown = show; }
  bool MirrorGuideShown() const { return _mirrorGuideShown; }
  bool MemoCreatorGuideShown() const { return _memoGuideShown; }
  void SelectMirrorUIForTutorial() { ShowCategory(TrendItemCategoryCodes::Mirror); }
  void SelectMemoUIForTutorial() { ShowCategory(TrendItemCategoryCodes::Appliances); }
  void EndGuide() { _mirrorGuideShown = _memoGuideShown = false; }

 private:
  Engine::Ref<FurnitureEditor> _editor;
  std::int32_t _selectedCategoryIndex = -1;
  TrendItemCategoryCodes _currentCategory = TrendItemCategoryCodes::None;
  bool _mirrorGuideShown = false;
  bool _memoGuideShown = false;
};

}  // namespace Plimora
