// StudioMiboMIRTScreen: the studio lobby's video screen; its sound is on until the player mutes it.
// The screen's video player, when it has one, follows the mute on its first audio track. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace Plimora {

class StudioMiboMIRTScreen : public Engine::Behaviour {
 public:
  // Set on the screen; may be none.
  Engine::Ref<Engine::VideoPlayer> videoPlayer;

  StudioMiboMIRTScreen() = default;
  StudioMiboMIRTScreen(const StudioMiboMIRTScreen& other) = default;

  bool CheckVideoMute() const { return _muted; }
  void AudioMute() { SetMute(!_muted); }
  void SetMute(bool muted) {
    _muted = muted;
    if (videoPlayer) videoPlayer->SetDirectAudioMute(0, muted);
  }

 private:
  bool _muted = false;
};

}  // namespace Plimora
