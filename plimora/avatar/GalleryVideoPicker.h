// GalleryVideoPicker: picks a video from the phone's gallery and prepares it on a decode-only,
// silent video player (child "VideoPlayer"), which then reports the file, its frame height and its
// duration. One per scene, made on first use and replaced once its scene has destroyed it. Owned by
// its GameObject; main thread only.
//
//   Plimora::GalleryVideoPicker::Instance()->PickVideo([](Engine::VideoPlayer* player) { Check(player); });
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace Plimora {

class GalleryVideoPicker : public Engine::Behaviour {
 public:
  using OnPicked = std::function<void(Engine::VideoPlayer* player)>;

  static GalleryVideoPicker* Instance();

  Engine::VideoPlayer* Player() const { return player_.get(); }
  // Nothing when the gallery cannot offer mixed media kinds; the callback runs once the picked
  // video is prepared, and never for a cancel or a file that is no video.
  void PickVideo(OnPicked onVideoClipPicked);

  void Awake() override;

 private:
  void OnPrepared(Engine::VideoPlayer* player);

  Engine::Ref<Engine::VideoPlayer> player_;
  OnPicked OnVideoClipPicked;
  Engine::EventHandle prepared_{};
  bool listening_ = false;
};

}  // namespace Plimora
