/*
 * Lists the complexes found for an address as pooled cells, or shows a no-result page when there
 * are none. Show resets the screen, then takes one of the two paths; a click on a cell reaches
 * SelectCell, which passes the new choice to the action given to Show.
 */
#include "plimora/floorplan/SelectApartUI.h"

#include <algorithm>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/floorplan/SelectionCellPool.h"

namespace Plimora {
namespace {

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string NoResultText(const std::string& address) {
  std::string text = SelectApartUI::kNoResultText;
  // The text must contain {0}: without it find returns npos and replace throws. The address is
  // escaped so that typed markup shows as plain text.
  text.replace(text.find("{0}"), 3, Engine::RichTextMarkup::Escape(address));
  return text;
}

}  // namespace

// Leaves out the pool, the choice, the action and the return pages, so a copy builds its own
// cells.
SelectApartUI::SelectApartUI(const SelectApartUI& other)
    : Engine::Behaviour(other),
      _apartCellParent(other._apartCellParent),
      _failPage(other._failPage),
      _failText(other._failText),
      _failAddressText(other._failAddressText),
      _addressText(other._addressText),
      _createTargetBlueprint(other._createTargetBlueprint),
      _gridLayoutGroup(other._gridLayoutGroup),
      _selectApartCntOverPopUp(other._selectApartCntOverPopUp) {}

void SelectApartUI::Show(const std::vector<AptInfo>& aptInfos, const std::string& inputAddress,
                         SelectAction selectedApartAction, Engine::GameObject* preUIPage,
                         Engine::GameObject* preUIOption) {
  // Has to precede the labels, because it blanks the address and hides the no-result page.
  ResetUI();
  _onChangeSelectedCell = std::move(selectedApartAction);
  SetLabel(_addressText, Engine::RichTextMarkup::Escape(inputAddress));
  if (aptInfos.empty()) {
    ShowFailView(inputAddress);
    SetLabel(_failAddressText, Engine::RichTextMarkup::Escape(inputAddress));
    gameObject()->SetActive(true);
    return;
  }
  // Exactly kMaxCells results fit without the popup; with three more, the popup shows and the last
  // three get no cell.
  const bool over = aptInfos.size() > kMaxCells;
  if (_selectApartCntOverPopUp) _selectApartCntOverPopUp->SetActive(over);
  const std::size_t count = std::min(aptInfos.size(), kMaxCells);
  for (std::size_t i = 0; i < count; ++i) CreateCell(aptInfos[i]);
  // Uses the capped count, so the height matches the cells requested and not the full result list.
  SelectionCellPool::FitHeight(_apartCellParent.get(), _gridLayoutGroup.get(), static_cast<int>(count));
  ViewFloorPlanUI(preUIPage, preUIOption);
}

void SelectApartUI::OnClickBackBtn() {
  ResetUI();
  SelectionCellPool::ReturnTo(*gameObject(), _preUIPage, _preUIOption);
}

void SelectApartUI::ShowFailView(const std::string& address) {
  if (_failPage) _failPage->SetActive(true);
  SetLabel(_addressText, Engine::RichTextMarkup::Escape(address));
  SetLabel(_failText, NoResultText(address));
}

void SelectApartUI::HideFailView() {
  if (_failPage) _failPage->SetActive(false);
  SetLabel(_addressText, "");
  SetLabel(_failText, "");
}

// Keeps the return pages, which OnClickBackBtn still needs after the reset.
void SelectApartUI::ResetUI() {
  SelectionCellPool::DeactivateAll(_apartCells);
  _selectedCell = nullptr;
  SetLabel(_addressText, "");
  HideFailView();
}

ApartCell* SelectApartUI::CreateCell(const AptInfo& info) {
  ApartCell* cell =
      SelectionCellPool::Take(_apartCells, _createTargetBlueprint.get(), _apartCellParent.get());
  if (!cell) return nullptr;
  // The Ref is checked on each click, so a cell that outlives the screen does not call into it.
  cell->Init(info, [self = Engine::Ref<SelectApartUI>(this)](ApartCell* clicked) {
    if (self) self->SelectCell(clicked);
  });
  return cell;
}

void SelectApartUI::SelectCell(ApartCell* cell) {
  // When Choose turns the cell down, the action is not called.
  if (!SelectionCellPool::Choose(_selectedCell, cell)) return;
  if (_onChangeSelectedCell) _onChangeSelectedCell(cell);
}

void SelectApartUI::ViewFloorPlanUI(Engine::GameObject* prePage, Engine::GameObject* templateSelectUI) {
  _preUIPage = prePage;
  _preUIOption = templateSelectUI;
  gameObject()->SetActive(true);
}

}  // namespace Plimora
