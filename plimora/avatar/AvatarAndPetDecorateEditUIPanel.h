// AvatarAndPetDecorateEditUIPanel: the avatar-and-pet decorating panel, a managed panel of the UI
// manager. So far only the panel itself, which the client root closes before a networked scene
// load; decorating comes with the avatar's own work. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class AvatarAndPetDecorateEditUIPanel : public UI::PlimoraUIPanelBase {
 public:
  AvatarAndPetDecorateEditUIPanel() = default;
  AvatarAndPetDecorateEditUIPanel(const AvatarAndPetDecorateEditUIPanel& other) = default;
};

}  // namespace Plimora
