/*
 * Makes the cells of one list, tracks which one is current and fits the parent's height to the
 * rows. SetCurrentSelectCell is handed to the cell pool as the click handler; a cell raises its
 * click after writing its value, so the list has just the toggles and selectListEvent left to
 * handle.
 */
#include "plimora/photo/emoji/GlimmetItemList.h"

#include <algorithm>

#include "plimora/photo/emoji/GlimmetCellPool.h"
#include "plimora/photo/emoji/GlimmetEditorUI.h"
#include "plimora/photo/emoji/GlimmetItemCell.h"

namespace Plimora {

GlimmetItemList::GlimmetItemList() = default;
GlimmetItemList::GlimmetItemList(const GlimmetItemList& other) = default;
GlimmetItemList::~GlimmetItemList() = default;

GlimmetItemCell* GlimmetItemList::CreateCell(const GlimmetItemData& entry) {
  GlimmetItemCell* cell =
      GlimmetCellPool::Take(_glimmetItemCells, _createCellBlueprint, _cellParent.get(), this, &GlimmetItemList::SetCurrentSelectCell);
  if (!cell) return nullptr;
  cell->Init(entry, this);
  UpdateCellParentSize();
  return cell;
}

void GlimmetItemList::SetCurrentSelectCell(GlimmetItemCell* cell) {
  // The old cell's toggle is turned off directly, because its UnSelectCell would overwrite the new
  // choice with the start value.
  if (_currentSelectCell && _currentSelectCell.get() != cell && _currentSelectCell->_cellToggle)
    _currentSelectCell->_cellToggle->SetIsOn(false);
  // The current cell was clicked again and has unselected itself, so no cell is current and no
  // event is raised.
  if (_currentSelectCell.get() == cell) {
    _currentSelectCell = nullptr;
    return;
  }
  _currentSelectCell = cell;
  selectListEvent.Invoke(this);
}

void GlimmetItemList::SelectApplyItemCell(const std::string& id) {
  // A click flips the cell, so a matching cell that is already on would be turned off.
  for (GlimmetItemCell* cell : Cells())
    if (cell->ItemID() == id) cell->OnClickCell();
}

void GlimmetItemList::ResetUI() {
  _currentSelectCell = nullptr;
  // A choice left on would keep the next opening from selecting its record's cells.
  for (const auto& cell : _glimmetItemCells)
    if (cell) cell->ResetUI();
  if (_scroll) _scroll->SetVerticalNormalizedPosition(1);
}

void GlimmetItemList::UpdateCellParentSize() {
  if (!_useCellSizeUpdate || !_cellParent || !_gLG) return;
  const int perRow = std::max(1, _oneLineCellCnt);
  int shown = 0;
  for (const auto& cell : _glimmetItemCells)
    if (cell && cell->gameObject()->activeSelf()) ++shown;
  // Rounds up: 5 shown cells at 2 per row give (5 + 1) / 2 = 3 rows, and 0 cells still give 1.
  // perRow is at least 1, so the divisor is not zero.
  const int rows = std::max(1, (shown + perRow - 1) / perRow);
  _cellParent->SetSizeDelta({_cellParent->sizeDelta().x, (_gLG->cellSize().y + _gLG->spacing().y) * static_cast<float>(rows) +
                                                             static_cast<float>(_gLG->padding().top)});
}

// Asks the toggles and not _currentSelectCell, so a cell that is on counts even when none is
// current.
bool GlimmetItemList::IsSelectAnyOne() const {
  return std::ranges::any_of(_glimmetItemCells, [](const auto& cell) { return cell && cell->IsSelected(); });
}

GlimmetEditorUI* GlimmetItemList::Owner() const { return _owner.get(); }
GlimmetItemCell* GlimmetItemList::CurrentSelectCell() const { return _currentSelectCell.get(); }

std::vector<GlimmetItemCell*> GlimmetItemList::Cells() const {
  std::vector<GlimmetItemCell*> cells;
  for (const auto& cell : _glimmetItemCells)
    if (cell) cells.push_back(cell.get());
  return cells;
}

}  // namespace Plimora
