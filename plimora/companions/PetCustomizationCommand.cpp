/*
 * Snapshots the preview's decoration at construction, and looks the preview up afresh each time it
 * dresses it.
 */
#include "plimora/companions/PetCustomizationCommand.h"

#include "plimora/companions/PreviewPetController.h"

namespace Plimora {

PetCustomizationCommand::PetCustomizationCommand(FindPreview findPreview, const PetDecorationInfo& newInfo)
    : _findPreview(std::move(findPreview)), _newInfo(newInfo) {
  // With no preview to read, the undo state stays a default decoration.
  if (PreviewPetController* preview = _findPreview ? _findPreview() : nullptr) _prevInfo = preview->GetCurrentPetInfo();
}

void PetCustomizationCommand::Dress(const PetDecorationInfo& info) const {
  if (PreviewPetController* preview = _findPreview ? _findPreview() : nullptr) preview->SetPreviewPet(info);
}

}  // namespace Plimora
