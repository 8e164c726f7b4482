// MediaScreen: a media screen of a home or a town. Shows the visited user's media of its slot,
// reloaded each time it is enabled, follows the media service's events for as long as it lives, and
// stops a new video on its first picture until someone presses play. Owned by its GameObject; main
// thread only.
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "plimora/media/MediaScreenBase.h"

namespace Plimora {

class MediaScreen : public MediaScreenBase {
 public:
  // Set in the scene.
  Plimora::SpaceState spaceState = Plimora::SpaceState::None;
  std::int32_t screenNo = 0;

  MediaScreen() = default;
  MediaScreen(const MediaScreen& other) = default;

  void Awake() override;
  void OnDestroy() override;
  void LoadAssetData() override;
  void SetVideo(const std::string& url, AssetTypeCode assetTypeCode) override;

 private:
  Engine::Task<> Load(Engine::Ref<MediaScreen> self);
  Engine::Task<> PauseOnFirstPicture(Engine::Ref<MediaScreen> self, std::uint64_t update);

  Engine::EventHandle _onUpdate = 0, _onPlayToggle = 0, _onPage = 0;
};

}  // namespace Plimora
