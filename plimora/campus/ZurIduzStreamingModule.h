// ZurIduzStreamingModule: a live-stream screen of the campus, so far as the full-screen viewer needs
// it: its stream player, whose volume the viewer raises, and the way back from full screen, which
// puts the volume back and resumes the music. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/video/MediaPlayer.h"
#include "plimora/core/SoundManager.h"

namespace Plimora {

class ZurIduzStreamingModule : public Engine::Behaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::MediaPlayer> streamingPlayer;

  ZurIduzStreamingModule() = default;
  ZurIduzStreamingModule(const ZurIduzStreamingModule& other) = default;

  // Keeps the volume to restore after full screen.
  void OnStartFullScreen() {
    if (streamingPlayer) _volumeBeforeFullScreen = streamingPlayer->audioVolume();
  }
  void OnFinishFullScreen() {
    if (streamingPlayer) streamingPlayer->SetAudioVolume(_volumeBeforeFullScreen);
    if (SoundManager* sound = SoundManager::GetInstance()) sound->ResumeAllBGM();
  }

 private:
  float _volumeBeforeFullScreen = 1;
};

}  // namespace Plimora
