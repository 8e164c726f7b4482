// DecorateItemCellUI: the toggle cell of the decorating catalogues, over DecorateItemData. Owned by
// its GameObject; main thread only.
#pragma once

#include "plimora/editing/DecorateItemData.h"
#include "plimora/ui/ImageToggleUI.h"

namespace Plimora {

class DecorateItemCellUI : public UI::ImageToggleUI<DecorateItemData> {
 public:
  DecorateItemCellUI() = default;
  DecorateItemCellUI(const DecorateItemCellUI& other) = default;
};

}  // namespace Plimora
