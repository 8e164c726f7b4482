/*
 * Lets a button open the gallery picker and puts the picked file on this object: an image becomes
 * the main texture of the mesh's material, a video goes to the VideoPlayer beside it. The picker's
 * callback sorts files by type and ignores an empty path or another type. A video is prepared
 * first and started by a task that waits for it.
 */
#include "plimora/media/PressCenterScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Gallery.h"
#include "engine/render/MeshRenderer.h"

namespace Plimora {

void PressCenterScreen::Awake() {
  if (auto* renderer = gameObject()->GetComponent<Engine::MeshRenderer>()) _screenMaterial = renderer->material();
  _videoPlayer = Engine::Ref<Engine::VideoPlayer>(gameObject()->GetComponent<Engine::VideoPlayer>());
  if (_button) _button->onClick.AddListener([this] { OnButtonClick(); });
}

void PressCenterScreen::OnButtonClick() {
  if (!Engine::Gallery::IsMediaPickerBusy()) GetMediaFromGallery();
}

void PressCenterScreen::GetMediaFromGallery() {
  if (!Engine::Gallery::CanSelectMultipleMediaTypes()) return;
  // The pick is answered later, when this object may be gone, so the callback holds a Ref and
  // tests it instead of using a bare this.
  Engine::Ref<PressCenterScreen> self(this);
  Engine::Gallery::GetMixedMediaFromGallery(
      [self](std::string path) {
        Engine::Debug::Trace("Media path: " + path);
        if (!self || path.empty()) return;
        switch (Engine::Gallery::GetMediaTypeOfFile(path)) {
          case Engine::MediaType::Video:
            self->SetScreenVideo(path);
            break;
          case Engine::MediaType::Image:
            self->StopVideo();
            self->SetScreenImage(path);
            break;
          default:
            break;
        }
      },
      Engine::MediaType::Image | Engine::MediaType::Video, "");
}

void PressCenterScreen::SetScreenImage(const std::string& path) {
  std::shared_ptr<Engine::Texture2D> picture = Engine::Gallery::LoadImageAtPath(path, kMaxImageSize, true, true);
  // An image that fails to load leaves the previous picture in place.
  if (picture && _screenMaterial) _screenMaterial->SetMainTexture(std::move(picture));
}

void PressCenterScreen::SetScreenVideo(const std::string& path) {
  if (!_videoPlayer) return;
  // StopVideo disables the player, so a video picked after an image has to enable it again before
  // it is prepared.
  if (!_videoPlayer->isActiveAndEnabled()) _videoPlayer->SetEnabled(true);
  _videoPlayer->SetUrl(path);
  _videoPlayer->Prepare();
  PrepareThenPlay(Engine::Ref<PressCenterScreen>(this)).Forget();
}

// Polls once a frame until the player is prepared. The Ref is tested ahead of _videoPlayer after
// each wait, because that member may only be read while the object lives.
Engine::Task<> PressCenterScreen::PrepareThenPlay(Engine::Ref<PressCenterScreen> self) {
  while (self && _videoPlayer && !_videoPlayer->isPrepared()) co_await Engine::NextFrame();
  if (self && _videoPlayer) _videoPlayer->Play();
}

void PressCenterScreen::PlayVideo() {
  if (_videoPlayer) _videoPlayer->Play();
}

void PressCenterScreen::StopVideo() {
  if (!_videoPlayer || !_videoPlayer->isPlaying()) return;
  _videoPlayer->Stop();
  _videoPlayer->SetEnabled(false);
}

}  // namespace Plimora
