// IGridController<TCell, TEntry>: the base of a grid of catalogue cells (TCell an ICell over
// TEntry): the handler its cells report a choice to. A plain interface implemented by the grid's
// own component. Main thread only.
#pragma once

#include <concepts>

#include "plimora/ui/ICell.h"

namespace Plimora::UI {

template <class TCell, IconEntry TEntry>
  requires std::derived_from<TCell, ICell<TEntry>>
class IGridController : public ICellHandler<TEntry> {
 public:
  void OnCellSelected(const std::shared_ptr<TEntry>& entry) override = 0;
};

}  // namespace Plimora::UI
