/*
 * Passes page and item counts on to the referenced controller when they differ from its present
 * values.
 */
#include "plimora/ui/PageControllerData.h"

#include <cmath>

namespace Plimora::UI {

void PageControllerData::SetCurrentPage(int page) {
  if (_controller && _controller->CurrentPage() != page) _controller->SetCurrentPage(page);
}

void PageControllerData::SetMaxPageCount(int count) {
  if (_itemCountPerPage <= 0 || !_controller) return;
  if (_controller->MaxPageCount() != count) _controller->SetMaxPageCount(count);
}

void PageControllerData::SetMaxItemCount(int itemCount) {
  if (_itemCountPerPage <= 0) return;
  // Divides as floats to keep the remainder: 10 items at 4 give 2.5, so 3 pages.
  SetMaxPageCount(static_cast<int>(std::ceil(static_cast<float>(itemCount) / static_cast<float>(_itemCountPerPage))));
}

}  // namespace Plimora::UI
