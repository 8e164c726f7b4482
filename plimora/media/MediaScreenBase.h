// MediaScreenBase: a screen in a space that shows media, either through its video player or, for a
// video-site link, through the link player. So far only what the places around it need: stopping
// what it plays. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/video/LinkPlayer.h"
#include "engine/video/VideoPlayer.h"

namespace Plimora {

class MediaScreenBase : public Engine::Behaviour {
 public:
  // Set on the object; either may be absent.
  Engine::Ref<Engine::VideoPlayer> videoPlayer;
  Engine::Ref<Engine::LinkPlayer> linkPlayer;
  // True while the screen's content is a video-site link.
  bool isLinkContent = false;

  MediaScreenBase() = default;
  MediaScreenBase(const MediaScreenBase& other) = default;

  // A link's player is also hidden, as it draws over the scene.
  void StopVideo() {
    if (isLinkContent) {
      if (linkPlayer) {
        linkPlayer->Stop();
        linkPlayer->gameObject()->SetActive(false);
      }
      return;
    }
    if (videoPlayer) videoPlayer->Stop();
  }
};

// A screen of an exhibition floor.
class ExhibitionMediaScreen : public MediaScreenBase {
 public:
  ExhibitionMediaScreen() = default;
  ExhibitionMediaScreen(const ExhibitionMediaScreen& other) = default;
};

}  // namespace Plimora
