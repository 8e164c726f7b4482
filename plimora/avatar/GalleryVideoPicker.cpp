/*
 * Turns a gallery choice into a prepared video player handed to the caller. PickVideo opens the
 * gallery; its callback stores the caller's function, subscribes to prepareCompleted and starts
 * the preparation, and OnPrepared unsubscribes and passes the player on. listening_ tells whether
 * prepared_ names a live subscription, of which there is at most one.
 */
#include "plimora/avatar/GalleryVideoPicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Gallery.h"

namespace Plimora {
namespace {

// The reference tests false once its picker is destroyed, which is how Instance knows to make a
// new one.
Engine::Ref<GalleryVideoPicker>& Current() {
  static Engine::Ref<GalleryVideoPicker> current;
  return current;
}

}  // namespace

GalleryVideoPicker* GalleryVideoPicker::Instance() {
  if (!Current()) Current() = Engine::GameObject::Create("GalleryVideoPicker")->AddComponent<GalleryVideoPicker>();
  return Current().get();
}

void GalleryVideoPicker::Awake() {
  // A picker the scene brought along is the one in use.
  if (!Current()) Current() = this;
  Engine::GameObject* child = Engine::GameObject::Create("VideoPlayer", transform());
  Engine::VideoPlayer* player = child->AddComponent<Engine::VideoPlayer>();
  player->SetSource(Engine::VideoSource::Url);
  player->SetWaitForFirstFrame(false);
  player->SetPlayOnAwake(false);
  player->SetLooping(false);
  player->SetRenderMode(Engine::VideoRenderMode::APIOnly);
  player->SetAudioOutputMode(Engine::VideoAudioOutputMode::None);
  player_ = player;
}

void GalleryVideoPicker::PickVideo(OnPicked onVideoClipPicked) {
  if (!Engine::Gallery::CanSelectMultipleMediaTypes()) return;
  // The gallery may answer after the scene has destroyed this picker; the reference then tests
  // false and the answer is dropped.
  Engine::Ref<GalleryVideoPicker> self(this);
  const bool opened = Engine::Gallery::GetVideoFromGallery(
      [self, onVideoClipPicked](std::string path) {
        if (!self || path.empty()) return;
        if (Engine::Gallery::GetMediaTypeOfFile(path) != Engine::MediaType::Video) {
          Engine::Debug::Log("Probably picked something else");
          return;
        }
        GalleryVideoPicker* picker = self.get();
        // A second pick made while the first is still preparing takes its place: the first
        // caller's function is overwritten and does not run.
        picker->OnVideoClipPicked = onVideoClipPicked;
        // Adding a handler without removing the old one would overwrite prepared_ and leave the
        // old subscription with no handle to remove it by.
        if (picker->listening_) picker->player_->prepareCompleted.Remove(picker->prepared_);
        picker->prepared_ =
            picker->player_->prepareCompleted.Add([picker](Engine::VideoPlayer* p) { picker->OnPrepared(p); });
        picker->listening_ = true;
        // A fresh preparation each time, also for the file picked before.
        picker->player_->Stop();
        picker->player_->SetUrl(path);
        picker->player_->Prepare();
      },
      "Select an image or video");
  Engine::Debug::Log(std::string("Permission result: ") + (opened ? "Granted" : "Denied"));
}

void GalleryVideoPicker::OnPrepared(Engine::VideoPlayer* player) {
  player->prepareCompleted.Remove(prepared_);
  listening_ = false;
  // The function is moved out and the member cleared before the call, so a callback that starts
  // another pick does not have its new function wiped afterwards.
  OnPicked callback = std::move(OnVideoClipPicked);
  OnVideoClipPicked = nullptr;
  if (callback) callback(player);
}

}  // namespace Plimora
