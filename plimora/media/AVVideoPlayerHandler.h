// AVVideoPlayerHandler: the built-in clips of the two-floor media room: one media player whose
// picture moves from screen to screen, and a mute rule that holds one floor's screen silent while the
// other keeps the user's own sound choice. Screen 0 is the first floor's, screen 1 the second's.
// Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/video/ApplyToMesh.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoPlayer.h"

namespace Plimora {

class AVVideoPlayerHandler : public Engine::Behaviour {
 public:
  static constexpr float DEFAULT_VOLUME = 0.1f;

  // Set in the scene: the screens, each with an engine video player for its sound, and per screen
  // the clip's path under the streaming assets folder.
  std::vector<Engine::Ref<Engine::MeshRenderer>> _videoPlayerRoots;
  std::vector<std::string> _videoClips;

  AVVideoPlayerHandler() = default;
  AVVideoPlayerHandler(const AVVideoPlayerHandler& other) = default;

  void Awake() override;
  void Start() override { SetMute(currentMuteIdx); }

  // Holds screen `index` silent; the other screen gets the user's choice for it back.
  void SetMute(int index);
  // The user's sound switch for the audible screen (true: sound on).
  void SetMute(bool state);
  bool GetCurrentVideoPlayerState() const;
  void PlayVideo(int index, bool shouldSwitchMedia);
  void OnStopClip(int /*index*/) {}
  int CurrentMuteIdx() const { return currentMuteIdx; }

 private:
  int AudibleIdx() const { return currentMuteIdx == 0 ? 1 : 0; }
  Engine::VideoPlayer* Sound(int index) const;

  Engine::Ref<Engine::ApplyToMesh> _applyToMesh;
  Engine::Ref<Engine::MediaPlayer> _mediaPlayer;
  int currentMuteIdx = 1;
  std::array<bool, 2> muteStateList{false, false};
};

}  // namespace Plimora
