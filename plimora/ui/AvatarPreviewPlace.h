// AvatarPreviewPlace: the preview stage of an avatar; it keeps the player component on its product
// root that the previewed avatar is built on. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/avatar/Player.h"
#include "plimora/ui/PreviewPlace.h"

namespace Plimora::UI {

class AvatarPreviewPlace : public PreviewPlace {
 public:
  AvatarPreviewPlace() = default;
  AvatarPreviewPlace(const AvatarPreviewPlace& other) = default;

  // The player component on the product root, added there on first use when the root has none.
  Player* PreviewPlayer();

 private:
  Engine::Ref<Player> _previewPlayer;
};

}  // namespace Plimora::UI
