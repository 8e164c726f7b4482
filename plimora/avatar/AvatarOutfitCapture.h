// AvatarOutfitCapture: the thumbnail of an outfit, taken on the decorating stage: its capture camera
// is switched on and the staged avatar (the product root) turned to face it (yaw 180); at the end of
// that frame the camera's target texture is read into a new RGBA32 texture of its size without
// mipmaps, then the avatar's rotation is restored and the camera switched off again. The picture
// goes to `done` (nothing when the stage has no capture camera with a target, or went away), and
// travels with the saved outfit as its PNG (NetworkManager::SetAvatar). Main thread only; the
// caller starts the routine.
//
//   StartCoroutine(AvatarOutfitCapture::Capture(stage, [](std::shared_ptr<Engine::Texture2D> picture) {
//     outfits.push_back(MakeOutfitSave(std::move(picture), preview.Current()));
//   }));
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace Plimora {

namespace UI {
class DecorateAvatarPreviewPlace;
}

class AvatarOutfitCapture {
 public:
  using OnPicture = std::function<void(std::shared_ptr<Engine::Texture2D> picture)>;

  static Engine::Routine Capture(Engine::Ref<UI::DecorateAvatarPreviewPlace> stage, OnPicture done);
};

}  // namespace Plimora
