// VideoPlayerHandler: gives every screen of a room its own engine video player with its own built-in
// clip, drawn into the screen's emission map; only the first starts by itself. Owned by its
// GameObject; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace Plimora {

class VideoPlayerHandler : public Engine::Behaviour {
 public:
  static constexpr float DEFAULT_VOLUME = 0.1f;

  // Set in the scene, in the same order.
  std::vector<Engine::Ref<Engine::GameObject>> _videoPlayerRoots;
  std::vector<std::shared_ptr<Engine::VideoClip>> _videoClips;

  VideoPlayerHandler() = default;
  VideoPlayerHandler(const VideoPlayerHandler& other) = default;

  void Start() override { AddVideoPlayer(); }

  void AddVideoPlayer();
  void OnPlayClip(int index);
  void OnStopClip(int index);
  void OnDestroyAllVideoPlayers();
  Engine::VideoPlayer* PlayerOf(int index) const;
};

}  // namespace Plimora
