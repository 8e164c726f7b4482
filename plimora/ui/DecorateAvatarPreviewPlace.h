// DecorateAvatarPreviewPlace: the avatar stage of the decorating screens, with a second camera that
// takes pictures of the avatar (outfit thumbnails), switched on only while it is needed. Owned by
// its GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "plimora/ui/AvatarPreviewPlace.h"

namespace Plimora::UI {

class DecorateAvatarPreviewPlace : public AvatarPreviewPlace {
 public:
  // Set on the template.
  Engine::Ref<Engine::Camera> _avatarCaptureCamera;

  DecorateAvatarPreviewPlace() = default;
  DecorateAvatarPreviewPlace(const DecorateAvatarPreviewPlace& other) = default;

  Engine::Camera* AvatarCaptureCamera() const { return _avatarCaptureCamera.get(); }
  void ActivateCaptureCamera() { SetCaptureCamera(true); }
  void DeactivateCaptureCamera() { SetCaptureCamera(false); }

 private:
  void SetCaptureCamera(bool on) {
    if (_avatarCaptureCamera) _avatarCaptureCamera->gameObject()->SetActive(on);
  }
};

}  // namespace Plimora::UI
