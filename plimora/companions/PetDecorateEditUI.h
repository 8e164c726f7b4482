// PetDecorateEditUI: the pet tab of the avatar-and-pet decorating panel. So far the decorating
// panel it is (categories, pages, undo and save buttons) with no catalogue of its own, and its
// preview of the pet: in the lobby the pet stands at the lobby's decorate pet anchor while the tab is
// open. The pet's decorations and the stage outside the lobby come with the pets' own work. Owned
// by its GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/editing/DecorateItemCellUI.h"
#include "plimora/editing/DecoratePanelUIBase.h"

namespace Plimora {

class Pet;
class PreviewPetController;

class PetDecorateEditUI : public DecoratePanelUIBase<DecorateItemCellUI, DecorateItemData> {
  using Base = DecoratePanelUIBase<DecorateItemCellUI, DecorateItemData>;

 public:
  PetDecorateEditUI() = default;
  // The preview belongs to the open tab: a copy starts without one.
  PetDecorateEditUI(const PetDecorateEditUI& other) : Base(other) {}

  // Null while the tab has no preview.
  Pet* PreviewPet() const;
  // After a registration: the preview made again, so that a changed pet type shows, and in the
  // lobby the lobby's own preview pet as well.
  Engine::Task<> RefreshPreviewPet();

 protected:
  DecorateItemCellUI* UIItemBlueprintComponent() override { return nullptr; }
  void BindEvent() override;
  void UnbindEvent() override;

 private:
  Engine::Task<> CreatePreviewPetObject();
  void DestroyPreviewPetObject();

  Engine::Ref<PreviewPetController> _previewPetController;
};

}  // namespace Plimora
