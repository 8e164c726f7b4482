/*
 * Keeps the pooled cells of the list, sizes their parent to the rows shown and tracks the current
 * cell. CreateCell takes a cell from the pool, fills it and resizes the parent; ResetUI hides the
 * cells so that the next recommendation can reuse them.
 */
#include "plimora/photo/emoji/GlimmetRecommandList.h"

#include <algorithm>

#include "plimora/photo/emoji/GlimmetCellPool.h"
#include "plimora/photo/emoji/GlimmetRecommandCell.h"
#include "plimora/photo/emoji/GlimmetRecommandUI.h"

namespace Plimora {

// Defined here, where the cell and panel types are complete; the header only declares them.
GlimmetRecommandList::GlimmetRecommandList() = default;
GlimmetRecommandList::GlimmetRecommandList(const GlimmetRecommandList& other) = default;
GlimmetRecommandList::~GlimmetRecommandList() = default;

GlimmetRecommandCell* GlimmetRecommandList::CreateCell(const GlimmetData& record) {
  GlimmetRecommandCell* cell =
      GlimmetCellPool::Take(_glimmetRecommandCells, createCellBlueprint, cellParent.get(), this, &GlimmetRecommandList::SetCurrentSelectCell);
  if (!cell) return nullptr;
  cell->Init(record, this);
  UpdateCellParentSize();
  return cell;
}

void GlimmetRecommandList::UpdateCellParentSize() {
  if (!useCellSizeUpdate || !cellParent || !gLG) return;
  // Counts at least one row, so an empty list keeps some height. With cells 100 high, spacing 10
  // and top padding 20, five rows give 110 * 5 + 20 = 570.
  const int shown = std::max<int>(1, static_cast<int>(ShownCells().size()));
  const float height = (gLG->cellSize().y + gLG->spacing().y) * static_cast<float>(shown) +
                       static_cast<float>(gLG->padding().top);
  cellParent->SetSizeDelta({cellParent->sizeDelta().x, height});
}

void GlimmetRecommandList::SetCurrentSelectCell(GlimmetRecommandCell* cell) {
  // Switches the old toggle off directly. UnSelectCell would also return the panel to its original
  // emoji, over the alternative just selected.
  if (currentSelectCell && currentSelectCell.get() != cell && currentSelectCell->_cellToggle)
    currentSelectCell->_cellToggle->SetIsOn(false);
  // Passing the current cell again means it was tapped off, so no cell is current.
  currentSelectCell = currentSelectCell.get() == cell ? nullptr : cell;
}

void GlimmetRecommandList::ResetUI() {
  currentSelectCell = nullptr;
  if (_scroll) _scroll->SetVerticalNormalizedPosition(1);
  for (const auto& cell : _glimmetRecommandCells)
    if (cell) cell->gameObject()->SetActive(false);
}

bool GlimmetRecommandList::IsSelectAnyOne() const {
  return std::ranges::any_of(_glimmetRecommandCells, [](const auto& cell) { return cell && cell->isSelected(); });
}

GlimmetRecommandUI* GlimmetRecommandList::Owner() const { return _owner.get(); }
GlimmetRecommandCell* GlimmetRecommandList::CurrentSelectCell() const { return currentSelectCell.get(); }

std::vector<GlimmetRecommandCell*> GlimmetRecommandList::ShownCells() const {
  std::vector<GlimmetRecommandCell*> shown;
  for (const auto& cell : _glimmetRecommandCells)
    if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell.get());
  return shown;
}

}  // namespace Plimora
