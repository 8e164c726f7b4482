/*
 * Looks the scene's manager up on demand and passes mute requests on to its screen, dropping an
 * unmute while the sound setting is 0.
 */
#include "plimora/media/OLU_MediaPlayerSoundManager.h"

#include "engine/core/Objects.h"
#include "plimora/core/SoundManager.h"

namespace Plimora {

OLU_MediaPlayerSoundManager* OLU_MediaPlayerSoundManager::Instance() {
  static Engine::Ref<OLU_MediaPlayerSoundManager> instance;
  if (!instance) instance = Engine::Ref<OLU_MediaPlayerSoundManager>(Engine::FindObjectOfType<OLU_MediaPlayerSoundManager>());
  return instance.get();
}

void OLU_MediaPlayerSoundManager::MediaSoundMute(bool mute) {
  if (!mediaPlayer) return;
  if (!mute) {
    SoundManager* sound = SoundManager::GetInstance();
    // A mute never gets here, so it goes through whatever the setting.
    if (sound && sound->SettingVol() == 0) return;
  }
  mediaPlayer->MuteToggle(mute);
}

}  // namespace Plimora
