// PetCustomizationCommand: one change of the pet decorating preview in the editor's undo history:
// Execute dresses the preview in the new decoration, UnExecute in the one it wore before; both are
// copies taken when the command is made. The preview is looked up when the command runs, since the
// editor replaces it whenever its tab opens. Shared by the history; main thread only.
#pragma once

#include <functional>

#include "plimora/companions/PetManager.h"
#include "plimora/editing/ICommand.h"

namespace Plimora {

class PreviewPetController;

class PetCustomizationCommand : public ICommand {
 public:
  using FindPreview = std::function<PreviewPetController*()>;

  PetCustomizationCommand(FindPreview findPreview, const PetDecorationInfo& newInfo);

  void Execute() override { Dress(_newInfo); }
  void UnExecute() override { Dress(_prevInfo); }

 private:
  void Dress(const PetDecorationInfo& info) const;

  FindPreview _findPreview;
  PetDecorationInfo _prevInfo;
  PetDecorationInfo _newInfo;
};

}  // namespace Plimora
