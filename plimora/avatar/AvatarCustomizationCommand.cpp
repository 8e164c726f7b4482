/*
 * Passes one of two stored outfits to whichever preview the lookup returns, doing nothing without
 * one.
 */
#include "plimora/avatar/AvatarCustomizationCommand.h"

#include "plimora/avatar/DecoratePreviewPlayerController.h"

namespace Plimora {

void AvatarCustomizationCommand::Show(const AvatarInfo& info) const {
  if (DecoratePreviewPlayerController* preview = _findPreview ? _findPreview() : nullptr)
    preview->SetPreviewPlayer(info);
}

}  // namespace Plimora
