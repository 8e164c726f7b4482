// MiboPhotoRenderTexture: the editor's image view of the photo stage; it shows the stage camera's
// picture and turns one-finger touches on it into rays of that camera: touching the avatar shows
// the handle, touching a handle button presses it, and dragging after the move button moves the
// avatar. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/media/RenderTextureTouch.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"

namespace Plimora {

class MiboPhotoRenderTexture : public RenderTextureTouch {
 public:
  Engine::Ref<MiboPhotoAvatarArea> avatarArea;

  MiboPhotoRenderTexture() = default;
  MiboPhotoRenderTexture(const MiboPhotoRenderTexture&) = default;

  void Update() override;

 protected:
  AvatarHandle* TouchedHandle() const override { return avatarArea.get(); }

 private:
  void TakeStage();
};

}  // namespace Plimora
