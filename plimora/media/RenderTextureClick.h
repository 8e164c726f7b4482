// RenderTextureClick: the shorts preview's touch handler. It sits on the preview image that shows the
// avatar area's camera picture and, in edit mode only, turns one-finger touches on it into presses
// and drags of the area's placement handle (TivraShortsAvatarController). The area is taken from the
// data service once it exists. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/media/RenderTextureTouch.h"
#include "plimora/media/TivraShortsAvatarController.h"

namespace Plimora {

class RenderTextureClick : public RenderTextureTouch {
 public:
  Engine::Ref<TivraShortsAvatarController> avatarController;
  bool isEditMode = false;

  RenderTextureClick() = default;
  RenderTextureClick(const RenderTextureClick&) = default;

  // Leaving edit mode ends a drag.
  void SetMode(bool state);
  void Update() override;

 protected:
  AvatarHandle* TouchedHandle() const override { return avatarController.get(); }

 private:
  void TakeController();
};

}  // namespace Plimora
