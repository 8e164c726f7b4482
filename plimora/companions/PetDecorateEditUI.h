// PetDecorateEditUI: the pet tab of the avatar-and-pet decorating panel. So far the decorating
// panel it is (categories, pages, undo and save buttons) with no catalogue of its own: the pet's
// decorations come with the pets' own work. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/editing/DecorateItemCellUI.h"
#include "plimora/editing/DecoratePanelUIBase.h"

namespace Plimora {

class PetDecorateEditUI : public DecoratePanelUIBase<DecorateItemCellUI, DecorateItemData> {
 public:
  PetDecorateEditUI() = default;
  PetDecorateEditUI(const PetDecorateEditUI& other) = default;

 protected:
  DecorateItemCellUI* UIItemBlueprintComponent() override { return nullptr; }
};

}  // namespace Plimora
