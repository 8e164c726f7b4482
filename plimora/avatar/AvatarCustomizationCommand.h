// AvatarCustomizationCommand: one change of the decorating preview's outfit in the editor's undo
// history: Execute shows the new outfit, UnExecute the one shown before; both are kept as copies.
// The preview is looked up when the command runs, since the editor replaces it whenever its tab is
// shown again. Shared by the history; main thread only.
#pragma once

#include <functional>

#include "plimora/avatar/AvatarInfo.h"
#include "plimora/editing/ICommand.h"

namespace Plimora {

class DecoratePreviewPlayerController;

class AvatarCustomizationCommand : public ICommand {
 public:
  using FindPreview = std::function<DecoratePreviewPlayerController*()>;

  AvatarCustomizationCommand(FindPreview findPreview, const AvatarInfo& prevInfo, const AvatarInfo& newInfo)
      : _findPreview(std::move(findPreview)), prevInfo(prevInfo), newInfo(newInfo) {}

  void Execute() override { Show(newInfo); }
  void UnExecute() override { Show(prevInfo); }

 private:
  void Show(const AvatarInfo& info) const;

  FindPreview _findPreview;

 public:
  const AvatarInfo prevInfo;
  const AvatarInfo newInfo;
};

}  // namespace Plimora
