// OLU_MediaPlayerSoundManager: the one object of a channel lobby scene that mutes and unmutes that
// lobby's media screen, for the places that cover it with sound of their own. While the app's sound
// setting is 0 the screen stays muted. Owned by its GameObject in the lobby's scene; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/media/MediaScreenBase.h"

namespace Plimora {

class OLU_MediaPlayerSoundManager : public Engine::Behaviour {
 public:
  // Set in the scene; may be none.
  Engine::Ref<MediaScreenBase> mediaPlayer;

  OLU_MediaPlayerSoundManager() = default;
  OLU_MediaPlayerSoundManager(const OLU_MediaPlayerSoundManager& other) = default;

  // The current scene's manager, looked up again once the kept one is gone; null without one.
  static OLU_MediaPlayerSoundManager* Instance();

  void MediaSoundMute(bool mute);
};

}  // namespace Plimora
