// OLU_MediaPlayerSoundManager: mutes and unmutes the studio lobby's media screen for the places that
// cover it with sound of their own. While the app's sound setting is off the screen is left as it is.
// Owned by its GameObject in the lobby's scene; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "plimora/core/SoundManager.h"
#include "plimora/media/StudioMiboMIRTScreen.h"

namespace Plimora {

class OLU_MediaPlayerSoundManager : public Engine::Behaviour {
 public:
  // Set in the scene; may be none.
  Engine::Ref<StudioMiboMIRTScreen> lobbyScreen;

  OLU_MediaPlayerSoundManager() = default;
  OLU_MediaPlayerSoundManager(const OLU_MediaPlayerSoundManager& other) = default;

  // The scene's manager, or null.
  static OLU_MediaPlayerSoundManager* Instance() { return Engine::FindObjectOfType<OLU_MediaPlayerSoundManager>(); }

  void MediaSoundMute(bool value) {
    SoundManager* sound = SoundManager::GetInstance();
    if (sound && sound->SettingVol() == 0) return;
    if (lobbyScreen) lobbyScreen->SetMute(value);
  }
};

}  // namespace Plimora
