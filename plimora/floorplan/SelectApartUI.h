// SelectApartUI: the apartment choice screen: one cell per complex the search found (at most 20,
// then the over-count notice), or the no-result view with the typed address; reports the chosen
// complex and goes back to the page it came from. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/floorplan/ApartCell.h"

namespace Plimora {

class SelectApartUI : public Engine::Behaviour {
 public:
  static constexpr std::size_t kMaxCells = 20;
  // {0}: the address typed, escaped.
  static constexpr const char* kNoResultText = "<color=#6f67ff>{0}</color>에 대한\n검색결과가 없습니다";
  using SelectAction = std::function<void(ApartCell*)>;

  // Set on the template.
  Engine::Ref<Engine::RectTransform> _apartCellParent;
  Engine::Ref<Engine::GameObject> _failPage;
  Engine::Ref<Engine::Text> _failText;
  Engine::Ref<Engine::Text> _failAddressText;
  Engine::Ref<Engine::Text> _addressText;
  Engine::Ref<ApartCell> _createTargetBlueprint;
  Engine::Ref<Engine::GridLayoutGroup> _gridLayoutGroup;
  Engine::Ref<Engine::GameObject> _selectApartCntOverPopUp;

  SelectApartUI() = default;
  SelectApartUI(const SelectApartUI& other);

  void Show(const std::vector<AptInfo>& aptInfos, const std::string& inputAddress, SelectAction selectedApartAction,
            Engine::GameObject* preUIPage, Engine::GameObject* preUIOption);
  ApartCell* SelectedCell() const { return _selectedCell.get(); }
  void OnClickBackBtn();

  void ShowFailView(const std::string& address);
  void HideFailView();
  // Hides every cell and forgets the choice: the pooled cells take other complexes next time.
  void ResetUI();
  ApartCell* CreateCell(const AptInfo& info);
  void SelectCell(ApartCell* cell);
  void ViewFloorPlanUI(Engine::GameObject* prePage, Engine::GameObject* templateSelectUI);

  const std::vector<Engine::Ref<ApartCell>>& Cells() const { return _apartCells; }

 private:
  Engine::Ref<ApartCell> _selectedCell;
  std::vector<Engine::Ref<ApartCell>> _apartCells;
  SelectAction _onChangeSelectedCell;
  Engine::Ref<Engine::GameObject> _preUIPage;
  Engine::Ref<Engine::GameObject> _preUIOption;
};

}  // namespace Plimora
